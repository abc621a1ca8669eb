#pragma once

#include <string>
#include <vector>

namespace sheet {

struct Request {
    std::string file;
    std::vector<std::string> paths;
    int cellSize = 240;
    // For a film strip: when to take each picture, of which state, and how fast the subject flies.
    std::vector<float> times;
    std::string state;
    float speed = 0;
    // Half the height of a cell in the world; 0 fits it to the subject.
    float radius = 0;
    std::vector<int> screen{720, 1280};
};

// Each model from the front, from the side, from behind as the field shows it, and as a portrait.
void ShootModels(const Request& request);
// Each effect or clip at the given times.
void ShootStrips(const Request& request);
// Everything together as the player sees it, with heroes, barriers and zombies where they belong.
void ShootField(const Request& request);

}  // namespace sheet
