// A fresh folder under the temporary folder, removed with everything in it at the end of a test.
#pragma once
#include <string>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    // path + "/" + name
    std::string File(const std::string& name) const;
    // Writes a file (folders of the name are created); returns its full path.
    std::string Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    void MakeFolder(const std::string& name) const;

private:
    std::string path_;
};
