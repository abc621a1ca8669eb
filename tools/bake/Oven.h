#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace bake {

// A file of `assets/` and the resource that it stands for.
struct Source {
    std::filesystem::path file;
    std::string resource;  // Without an ending: "UI/OkUI".

    std::string Read() const;
};

// What the steps of the bake work with: finds sources, and makes only the resources that are out of date.
// A step reports a broken source by throwing.
class Oven {
public:
    Oven(std::filesystem::path assets, std::filesystem::path resources);

    // The files with that ending below `folder`, sorted. Their resource paths start with `prefix`; a
    // capitalised subfolder is part of the path, and a lower-case one only keeps the sources in order.
    std::vector<Source> Sources(const std::string& folder, const std::string& ending,
                                const std::string& prefix) const;

    // Writes the file `name` of the resource folder from `make`, unless it is newer than all its sources.
    void Bake(const std::string& name, const std::vector<Source>& sources,
              const std::function<std::string()>& make);

    // Deletes what an earlier bake made from sources that are gone.
    void RemoveLeftovers() const;

private:
    std::filesystem::path _assets;
    std::filesystem::path _resources;
    std::filesystem::file_time_type _programTime;
    std::set<std::filesystem::path> _baked;
};

}  // namespace bake
