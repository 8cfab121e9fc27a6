/*
 * Writes the reference page to the file named by its one argument; wrong usage exits with 2, a
 * failed write with 1.
 */
#include "Reference.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fernway-reference FILE\n";
        return 2;
    }
    const std::string page = Tools::MakeReference();
    // Flushing before the test brings out write errors that buffering would otherwise hide until
    // the file closes.
    if (std::ofstream file(argv[1]); !(file << page).flush()) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
}
