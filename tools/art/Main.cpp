// vardane3-art: draws every bitmap the program loads into <data folder>/graphics, and a contact
// sheet per family into a second folder for looking at them all at once; or, with --resources,
// writes the source file that carries the program's own resource pictures.
//   vardane3-art <graphics folder> <contact sheet folder>
//   vardane3-art --resources <source file>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string>
#include <sys/stat.h>

#include "tools/art/Families.h"

namespace {

// Makes the folder and any missing parent; true when it exists afterwards.
bool MakeFolder(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Lays the family's pictures out in rows no wider than 2048 pixels on a grey ground, 8 px apart.
art::Image ContactSheet(const std::vector<const art::Picture*>& pictures) {
    const int gap = 8, maxWidth = 2048;
    int x = gap, y = gap, rowHeight = 0, width = 0;
    std::vector<std::pair<int, int>> places;
    for (const art::Picture* p : pictures) {
        if (x > gap && x + p->image.width + gap > maxWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += p->image.width + gap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, p->image.height);
    }
    art::Image sheet(std::max(width, 1), y + rowHeight + gap, art::Rgb(96, 96, 104));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const art::Image& im = pictures[i]->image;
        sheet.Blit(im, 0, 0, im.width, im.height, places[i].first, places[i].second);
    }
    return sheet;
}

// The generated source: every resource picture as a byte array and the table of them.
bool WriteResourceSource(const std::string& path) {
    std::string text =
        "// Made by vardane3-art at build time: the program's own bitmap fonts, cursors and window\n"
        "// icon. Do not edit.\n"
        "#include \"core/ProgramArtResources.h\"\n\nnamespace {\n";
    std::vector<std::string> names;
    for (art::FamilyMaker make : art::ResourceFamilies())
        for (const art::Picture& p : make()) {
            if (p.output != art::Output::Resource) continue;
            std::vector<uint8_t> bytes = art::EncodePicture(p);
            if (bytes.empty()) {
                std::fprintf(stderr, "vardane3-art: cannot encode %s\n", p.name.c_str());
                return false;
            }
            text += "const unsigned char Blob" + std::to_string(names.size()) + "[" + std::to_string(bytes.size()) +
                    "] = {";
            for (size_t i = 0; i < bytes.size(); ++i) {
                if (i % 24 == 0) text += "\n   ";
                text += " " + std::to_string(bytes[i]) + ",";
            }
            text += "\n};\n";
            names.push_back(p.name);
        }
    text += "\n}  // namespace\n\nconst ResourceBlob ProgramArtBlobs[] = {\n";
    for (size_t i = 0; i < names.size(); ++i)
        text += "    {\"" + names[i] + "\", Blob" + std::to_string(i) + ", sizeof Blob" + std::to_string(i) + "},\n";
    text += "};\nconst int32_t ProgramArtBlobCount = " + std::to_string(names.size()) + ";\n";
    return art::WriteFileSafely(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--resources") {
        if (WriteResourceSource(argv[2])) return 0;
        std::fprintf(stderr, "vardane3-art: cannot write %s\n", argv[2]);
        return 1;
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: vardane3-art <graphics folder> <contact sheet folder>\n"
                     "       vardane3-art --resources <source file>\n");
        return 2;
    }
    std::string graphics = argv[1], sheets = argv[2];
    if (!MakeFolder(graphics) || !MakeFolder(sheets)) {
        std::fprintf(stderr, "vardane3-art: cannot make the folders %s and %s\n", argv[1], argv[2]);
        return 1;
    }
    int failures = 0;
    // Each maker's families are laid out as soon as it is done, so that only one family's
    // pictures are held at a time. The resource pictures are compiled into the program; here they
    // only get their contact sheets.
    auto sheetsOf = [&](const std::vector<art::Picture>& pictures) {
        std::map<std::string, std::vector<const art::Picture*>> byFamily;
        for (const art::Picture& p : pictures) byFamily[p.family].push_back(&p);
        for (auto& [family, list] : byFamily)
            if (!art::WriteBmp24(sheets + "/" + family + ".bmp", ContactSheet(list))) {
                std::fprintf(stderr, "vardane3-art: cannot write the contact sheet %s\n", family.c_str());
                ++failures;
            }
    };
    for (art::FamilyMaker make : art::AllFamilies()) {
        std::vector<art::Picture> pictures = make();
        for (const art::Picture& p : pictures) {
            if (p.output != art::Output::File) continue;
            std::string path = graphics + "/" + p.name + ".bmp";
            if (!art::WriteFileSafely(path, art::EncodePicture(p))) {
                std::fprintf(stderr, "vardane3-art: cannot write %s\n", path.c_str());
                ++failures;
            }
        }
        sheetsOf(pictures);
    }
    for (art::FamilyMaker make : art::ResourceFamilies()) sheetsOf(make());
    return failures ? 1 : 0;
}
