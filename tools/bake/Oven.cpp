/*
 * Turns asset files into resources, remaking just those that are out of date. Sources lists the
 * inputs with their resource names, Bake makes one output from its inputs, and RemoveLeftovers
 * deletes files that no Bake of this run has named. It therefore has to come after the last Bake.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace bake {

std::string Source::Read() const {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

Oven::Oven(fs::path assets, fs::path resources)
    : _assets(std::move(assets)),
      _resources(std::move(resources)),
      _programTime(fs::last_write_time("/proc/self/exe")) {}

std::vector<Source> Oven::Sources(const std::string& folder, const std::string& ending,
                                  const std::string& prefix) const {
    std::vector<Source> sources;
    const fs::path root = _assets / folder;
    if (!fs::exists(root)) return sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& file = entry.path();
        if (file.extension() != ending) continue;
        std::string resource = prefix;
        for (const fs::path& part : file.lexically_relative(root).parent_path()) {
            // Only folders with a capital count towards the name: with the prefix "UI/",
            // Icons/raw/Coin.png becomes "UI/Icons/Coin".
            if (std::isupper(part.string().front())) resource += part.string() + "/";
        }
        sources.push_back({file, resource + file.stem().string()});
    }
    // Directories are read in no fixed order; sorting gives `make` the same order on each run.
    std::ranges::sort(sources, {}, &Source::file);
    return sources;
}

void Oven::Bake(const std::string& name, const std::vector<Source>& sources,
                const std::function<std::string()>& make) {
    const fs::path target = _resources / name;
    // Noted before the check of age, so that a target which is up to date is not taken for a
    // leftover.
    if (!_baked.insert(target).second) throw std::runtime_error("two sources make " + name);

    fs::file_time_type newest = _programTime;
    for (const Source& source : sources) newest = std::max(newest, fs::last_write_time(source.file));
    // An equal time counts as out of date, as the source may have changed just after the bake.
    if (fs::exists(target) && fs::last_write_time(target) > newest) return;

    // Renamed into place, so that an interrupted bake leaves nothing that looks up to date.
    const std::string content = make();
    const fs::path draft = target.string() + ".new";
    fs::create_directories(target.parent_path());
    // The flush brings a failed write to light here, before the draft can replace a good file.
    if (!(std::ofstream(draft, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    fs::rename(draft, target);
}

void Oven::RemoveLeftovers() const {
    // Collected first, because deleting files during the walk could disturb it. Drafts of an
    // interrupted bake go too.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(_resources)) {
        if (entry.is_regular_file() && !_baked.contains(entry.path())) leftovers.push_back(entry.path());
    }
    for (const fs::path& file : leftovers) fs::remove(file);
}

}  // namespace bake
