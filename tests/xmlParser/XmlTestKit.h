// Set-up shared by the tree and writer tests: every test starts and ends in UTF-8 mode, and a
// text that must parse cleanly is parsed with its error checked.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "xmlParser/xmlParser.h"

class XmlUtf8Test : public testing::Test {
protected:
    void SetUp() override { SetXmlCharacterMode(true); }
    void TearDown() override { SetXmlCharacterMode(true); }
};

inline XmlNode MustParse(const std::string& text) {
    XmlParseResult r;
    XmlNode tree = ParseXmlString(text.c_str(), nullptr, &r);
    EXPECT_EQ(r.error, 0) << text;
    return tree;
}
