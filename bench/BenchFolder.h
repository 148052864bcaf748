// A scratch data folder for a benchmark program (the fonts and colours file and any sheets it
// writes land there), made on first use and removed when the program ends.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

class CBenchFolder {
public:
    explicit CBenchFolder(const char* name) {
        std::string pattern = std::string("/tmp/vd-bench-") + name + "-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        if (!made) std::abort();
        path_ = made;
    }
    ~CBenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
