// Turns the sources in assets/ into the resource folder that the game reads.

#include <iostream>

#include "bake/Steps.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: palisade-bake ASSETS RESOURCES\n";
        return 2;
    }
    try {
        bake::Oven oven(argv[1], argv[2]);
        bake::CopyPlainFiles(oven);
        bake::RenderPictures(oven);
        bake::SynthesiseSounds(oven);
        bake::BakeGameData(oven);
        oven.RemoveLeftovers();
    } catch (const std::exception& error) {
        std::cerr << "palisade-bake: " << error.what() << '\n';
        return 1;
    }
}
