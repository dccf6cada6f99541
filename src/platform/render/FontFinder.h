#pragma once
// Finds the DejaVu Sans font of the system at run time; no font ships with the game.
#include <string>
#include <vector>

namespace gh {

class FontFinder {
public:
    // GRIMHAUL_FONT when set, else the first file of that name under the usual font folders;
    // empty when there is none.
    static std::string find(const std::string& fileName = "DejaVuSans.ttf");
    // The folders searched, in order.
    static std::vector<std::string> searchFolders();
    // The first file of that name below the folder, searched to any depth; empty when none.
    static std::string findIn(const std::string& folder, const std::string& fileName);
};

}  // namespace gh
