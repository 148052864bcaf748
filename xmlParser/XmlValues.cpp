// Attribute and element-text values as numbers and texts, with the caller's default for
// what is missing.
#include <climits>
#include <cstdint>

#include "xmlParser/XmlInternal.h"

using namespace xmlinternal;

namespace {

// Reads like strtol on a 32-bit long: leading blanks, an optional sign, decimal digits up
// to the first other character, held to the range; no digits give 0.
int32_t ReadInt(const char* s) {
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\v' || *s == '\f' || *s == '\r') ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    int64_t value = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        value = value * 10 + (*s - '0');
        if (value > static_cast<int64_t>(INT32_MAX) + 1) value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

const XmlValue* FirstAttributeValue(const XmlNode& node, const char* name) {
    int index = 0;
    const XmlAttribute* a = XmlNextAttribute(node, name, &index);
    return a ? &a->value : nullptr;
}

}  // namespace

int32_t XmlAttributeInt(const XmlNode& node, const char* name, int32_t defaultValue) {
    const XmlValue* value = FirstAttributeValue(node, name);
    if (!value || !*value) return defaultValue;
    return ReadInt((*value)->c_str());
}

const char* XmlAttributeText(const XmlNode& node, const char* name, const char* defaultValue) {
    const XmlValue* value = FirstAttributeValue(node, name);
    if (!value || !*value) return defaultValue;
    return (*value)->c_str();
}

int32_t XmlChildInt(const XmlNode& node, const char* name, int32_t defaultValue) {
    const char* text = XmlFirstText(XmlChildByName(node, name));
    return text ? ReadInt(text) : defaultValue;
}

const char* XmlChildText(const XmlNode& node, const char* name, const char* defaultValue) {
    // The text lives in the child, which the tree holds on after this handle is gone.
    const char* text = XmlFirstText(XmlChildByName(node, name));
    return text ? text : defaultValue;
}
