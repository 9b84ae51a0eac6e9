#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The wave count `levelTotalWave` that the battle scene `scene` (Assets/Scenes/<scene>.json
// under `assets`) gives its LevelSettings, read from the scene file the way the scene loader
// builds it: the included scene parts first, then the scene's own objects and the templates
// they place, then its overrides; a LevelSettings that does not set the field keeps its
// default of 6. None when the scene file does not exist yet. Throws std::runtime_error when
// the file exists but holds no LevelSettings.
std::optional<int> SceneWaveCount(const std::filesystem::path& assets, const std::string& scene);
