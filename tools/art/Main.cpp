// vardane3-art: draws every bitmap the program loads into <data folder>/graphics, and a contact
// sheet per family into a second folder for looking at them all at once.
//   vardane3-art <graphics folder> <contact sheet folder>
#include <cstdio>
#include <map>
#include <string>
#include <sys/stat.h>

#include "tools/art/Families.h"

namespace {

void MakeFolder(const std::string& path) { mkdir(path.c_str(), 0755); }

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vardane3-art <graphics folder> <contact sheet folder>\n");
        return 2;
    }
    std::string graphics = argv[1], sheets = argv[2];
    MakeFolder(graphics);
    MakeFolder(sheets);
    std::map<std::string, std::vector<art::Picture>> kept;
    int failures = 0;
    for (art::FamilyMaker make : art::AllFamilies()) {
        std::vector<art::Picture> pictures = make();
        for (const art::Picture& p : pictures) {
            if (p.contactSheetOnly) continue;
            std::string path = graphics + "/" + p.name + ".bmp";
            bool ok = p.bits == 8 ? art::WriteBmp8(path, p.image, p.palette) : art::WriteBmp24(path, p.image);
            if (!ok) {
                std::fprintf(stderr, "vardane3-art: cannot write %s\n", path.c_str());
                ++failures;
            }
        }
        for (art::Picture& p : pictures) kept[p.family].push_back(std::move(p));
    }
    for (auto& [family, pictures] : kept) {
        std::vector<const art::Picture*> list;
        for (const art::Picture& p : pictures) list.push_back(&p);
        if (!art::WriteBmp24(sheets + "/" + family + ".bmp", ContactSheet(list))) ++failures;
    }
    return failures ? 1 : 0;
}
