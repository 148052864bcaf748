/*
 * Creates a uniquely named folder on construction and deletes it with its contents on destruction;
 * the methods between resolve names against that one path, which stays the same for the object's
 * life.
 */
#include "tests/kit/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string tmpl = (fs::temp_directory_path() / "vd-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and tmpl then holds the
    // real name.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = tmpl;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

std::string ScratchFolder::File(const std::string& name) const { return path_ + "/" + name; }

std::string ScratchFolder::Write(const std::string& name, const std::string& content) const {
    fs::path p = File(name);
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << content;
    return p.string();
}

std::string ScratchFolder::Read(const std::string& name) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(File(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool ScratchFolder::Exists(const std::string& name) const { return fs::exists(File(name)); }

void ScratchFolder::MakeFolder(const std::string& name) const { fs::create_directories(File(name)); }
