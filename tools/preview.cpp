// Draws templates, a level or a scene to a PNG, for whoever is working on the content.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../tests/support/recording_device.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/solids.h"
#include "host/screen.h"

using namespace Engine;

namespace {

constexpr char kUsage[] = R"(usage: preview OUT.png [options] TEMPLATE...    (reads ./content)
  default         templates side by side, auto-framed, seen from their front (+z)
  --yaw D         where the camera looks: 200 (default) shows +z faces, 0 is the game's view, 20 shows -z faces
  --pitch D       degrees down (30)      --cols N  templates in a row      --ground '#rrggbb'
  --at X,Z        the game camera over this point of a level; --width W units across (10)
  --top X,Z       straight down on this point; --width W units across (60)
  --scene PATH    run a whole scene with its own camera
  --size WxH      pixels      --time S  run so many seconds first      --show NAME  show hidden objects (repeatable)
  --state NAME    play this animator state      --layer N  raise this animator layer
  --frames N      N copies of each template, spread evenly over --time (a film strip of a clip or an effect)
  --bench 1       print the median time of a drawn frame
Behaviours that this build does not know are left out.
)";

// Erases the keys that start with a capital letter and are not in the registry, here and in the
// children, overrides and map legend below. Lower-case keys stay, known or not.
void Strip(Json& object, const Registry& registry) {
  if (object.is_array()) {
    for (Json& entry : object) Strip(entry, registry);
  }
  if (!object.is_object()) return;
  // Collected first and erased after the loop, because erasing a key during the iteration would
  // invalidate the iterator.
  std::vector<std::string> unknown;
  for (auto& [key, value] : object.items()) {
    if (std::isupper(key[0]) && !registry.Find(key)) unknown.push_back(key);
    if (key == "children") Strip(value, registry);
    // Only the values are passed on, so keys such as "Level0" are not taken for behaviour names
    // despite their capital.
    if (key == "overrides")
      for (Json& entry : value) Strip(entry, registry);
    if (key == "map" && value.contains("legend"))
      for (Json& entry : value["legend"]) Strip(entry, registry);
  }
  for (const std::string& key : unknown) object.erase(key);
}

void AddStripped(Content& content) {
  for (const auto& file : std::filesystem::recursive_directory_iterator("content")) {
    // Content goes by paths without folder or extension: content/config/game.json becomes
    // "config/game".
    const std::string path = file.path().lexically_relative("content").replace_extension().string();
    if (file.path().extension() != ".json" || path == "settings") continue;
    // The last two arguments turn off exceptions and allow comments. A file that does not parse
    // comes back as discarded and is not added.
    Json json = Json::parse(std::ifstream(file.path()), nullptr, false, true);
    if (json.is_discarded()) continue;
    Strip(json, content.registry);
    content.Add(path, json.dump());
  }
}

void Show(SceneObject& object, const std::string& name) {
  if (object.name == name) object.SetActive(true);
  for (const auto& child : object.children()) Show(*child, name);
}

// Gives the mesh points of an object and its descendants in world space. Without any, two corners
// of a box 3 wide, 2.5 high and 3 deep take their place, so that the framing still has a size to
// work with.
std::vector<Vec3> Points(SceneObject& object) {
  std::vector<Vec3> points;
  for (const auto& renderer : object.FindAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    for (Vec3 point : renderer->mesh->points) points.push_back(renderer->object().matrix() * Vec4(point, 1));
  }
  if (points.empty())
    points = {object.position() + Vec3(-1.5f, 0, -1.5f), object.position() + Vec3(1.5f, 2.5f, 1.5f)};
  return points;
}

// The first argument is the output file, so parsing starts at the second. An option always takes
// the argument after it as its value; if there is none, at() throws and main prints the error.
int Run(std::vector<std::string> arguments) {
  std::multimap<std::string, std::string> options;
  std::vector<std::string> paths;
  for (size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i].starts_with("--")) {
      options.emplace(arguments[i].substr(2), arguments.at(i + 1));
      ++i;
    } else {
      paths.push_back(arguments[i]);
    }
  }
  const auto text = [&](const char* key, std::string fallback) {
    return options.contains(key) ? options.find(key)->second : fallback;
  };
  const auto number = [&](const char* key, float fallback) {
    return std::stof(text(key, std::to_string(fallback)));
  };
  const auto pair = [&](const char* key, const char* fallback) {
    Vec2 value{0};
    // Skips any one character between the numbers, so "540x960" and "3,-4" both work. A number
    // that cannot be read stays 0.
    std::sscanf(text(key, fallback).c_str(), "%f%*c%f", &value.x, &value.y);
    return value;
  };
  const bool isScene = options.contains("scene"), isTop = options.contains("top");
  const bool isLevel = isTop || options.contains("at"), isLineUp = !isScene && !isLevel;

  Content content({"content"});
  AddStripped(content);
  content.Add("preview", R"({"Camera": {}})");
  content.Add("preview_ground", fmt::format(R"({{"MeshRenderer": {{"castsShadow": false,
      "shapes": [{{"box": [300, 1, 300], "at": [0, -0.505, 0], "color": "{}"}}]}}}})",
                                            text("ground", "#cfa572")));
  content.settings.scenes = {text("scene", "preview")};
  Preferences preferences;
  RecordingDevice device;
  device.screenSize = pair("size", isLineUp ? "1400x900" : isTop ? "1200x1200" : "540x960");
  const float aspect = static_cast<float>(device.screenSize.x) / device.screenSize.y;
  Application app(content, preferences, device, 1);
  app.Start();

  const int copies = static_cast<int>(number("frames", 1));
  const float yaw = number("yaw", isLineUp ? 200 : 0), pitch = number("pitch", isLineUp ? 30
                                                                               : isTop  ? 90
                                                                                        : 55);
  const Quat rotation = Euler({pitch, yaw, 0});
  std::vector<Ref<SceneObject>> objects;
  for (std::string path : paths) {
    // Lets a file path stand for a template: both the leading "content/" (8 characters) and the
    // trailing ".json" (5) are cut off.
    if (path.starts_with("content/")) path.erase(0, 8);
    if (path.ends_with(".json")) path.resize(path.size() - 5);
    for (int i = 0; i < copies; ++i) {
      objects.push_back(Instantiate(content.LoadTemplate(path)));
      objects.back()->SetActive(true);
    }
  }
  for (auto [entry, end] = options.equal_range("show"); entry != end; ++entry)
    Show(app.scene.root(), entry->second);

  if (isLineUp) {
    Vec3 cell = kZero;
    // The largest extent on each axis over all objects, so that one cell size fits every one of
    // them.
    for (const auto& object : objects) cell = glm::max(cell, BoundsOf(Points(*object)).Size());
    const float step = std::max(cell.x, cell.z) * 1.2f;
    // A film strip gets one row per template. Otherwise 6 objects give sqrt(10.2), about 3.2, and
    // so 4 columns.
    const int columns =
        static_cast<int>(number("cols", copies > 1 ? copies : std::ceil(std::sqrt(objects.size() * 1.7f))));
    // An object of height h hides h / tan(pitch) of the ground behind it, so rows move apart as
    // the camera gets lower: at 30 degrees, a cell 2 high and 1 deep needs 0.6 + 3.46. The floor
    // of 15 degrees keeps the tangent away from zero.
    const float rowStep =
        std::max(step, cell.z * 0.6f + cell.y / std::tan(glm::radians(std::max(pitch, 15.0f))));
    std::vector<Vec3> seen;
    for (int i = 0; i < std::ssize(objects); ++i) {
      // The grid is turned with the camera's yaw, and later rows come nearer to the camera, so the
      // first row is at the top of the picture. With 4 columns, object 5 is in column 1 of row 1.
      objects[i]->SetPosition(Euler({0, yaw, 0}) * Vec3(i % columns * step, 0, -(i / columns) * rowStep));
      // The conjugate undoes the camera's rotation, so the bounds of `seen` are width, height and
      // depth as the camera sees them.
      for (Vec3 point : Points(*objects[i])) seen.push_back(glm::conjugate(rotation) * point);
    }
    const Bounds view = BoundsOf(seen);
    Camera& camera = Camera::Main();
    camera.orthographic = true;
    // The size is half the height in view: 0.5 would fit exactly, and 0.57 leaves a margin.
    // Dividing the width by the aspect gives the height needed to fit it.
    camera.orthographicSize = std::max(view.Size().y, view.Size().x / aspect) * 0.57f;
    // Centred on the objects and pulled back in front of the nearest point. The distance does not
    // change the scale of an orthographic view.
    camera.object().SetPosition(rotation *
                                Vec3(Vec2(view.Center()), view.min.z - 5 - camera.orthographicSize * 3));
    Instantiate(content.LoadTemplate("preview_ground"));
  } else if (isLevel) {
    const Vec2 place = pair(isTop ? "top" : "at", "");
    Camera& camera = Camera::Main();
    camera.orthographic = isTop;
    // Half the height that belongs to a width: 10 across at 540x960 is about 17.8 high, so 8.9.
    camera.orthographicSize = number("width", isTop ? 60 : 10) / aspect / 2;
    // In perspective, the distance at which the field of view spans that same half height. From
    // the top the view is orthographic, so 25 only sets how high the camera stands.
    const float distance =
        isTop ? 25 : camera.orthographicSize / std::tan(glm::radians(camera.fieldOfView / 2));
    camera.object().SetPosition(Vec3(place.x, 0, place.y) - rotation * kForward * distance);
  }
  if (!isScene) Camera::Main().object().SetRotation(rotation);
  if (isLineUp) {
    Daylight& light = app.scene.root().AddChild().Add<Lighting>().light;
    // Turned along with the camera, so that the light falls on the visible side in the same way at
    // any yaw.
    light.sunDirection = Euler({0, yaw, 0}) * light.sunDirection;
    light.hazeStart = 200;
    light.hazeEnd = 300;
  }

  // At least one frame runs, even for a time of 0; 2 seconds make 121.
  const int frames = static_cast<int>(number("time", 0) * 60) + 1;
  for (int i = 0; copies > 1 && i < std::ssize(objects); ++i) objects[i]->SetActive(false);
  for (int frame = 0; frame < frames; ++frame) {
    for (int i = 0; i < std::ssize(objects); ++i) {
      // Copies start one after another, the last one first: with 4 copies and 121 frames they
      // start at 90, 60, 30 and 0. By the end they have run 31, 61, 91 and 121 frames, so the
      // strip reads forward in time. A single copy starts at frame 0.
      if (frame != (copies - 1 - i % copies) * frames / copies) continue;
      objects[i]->SetActive(true);
      for (const auto& animator : objects[i]->FindAllInChildren<Animator>()) {
        animator->Guarded([&] {
          if (options.contains("state")) animator->Play(text("state", ""));
          if (options.contains("layer")) animator->SetLayerWeight(static_cast<int>(number("layer", 1)), 1);
        });
      }
    }
    app.Frame(1 / 60.0f);
  }

  Host::Screen screen(device.screenSize);
  const Host::DrawCounts counts = screen.Draw(app);
  screen.window.Capture().SavePng(arguments[0]);
  fmt::print("{} draw calls, {} triangles\n", counts.calls, counts.triangles);
  if (!options.contains("bench")) return 0;
  std::vector<double> times;
  for (int i = 0; i < 61; ++i) {
    const auto start = std::chrono::steady_clock::now();
    screen.Draw(app);
    // Waits until the drawing is really done; without it, the time could cover little more than
    // handing over the commands.
    glFinish();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  // Of 61 sorted times, index 30 is the middle one, with 30 on either side.
  fmt::print("median {:.1f} ms, best {:.1f} ms\n", times[30], times[0]);
  return 0;
}

}  // namespace

// Needs an output file and at least one more argument, and drops the program's name before Run.
// Wrong usage returns 2, and an exception from anywhere in Run is printed and returns 1.
int main(int count, char** arguments) try {
  if (count > 2) return Run({arguments + 1, arguments + count});
  std::fputs(kUsage, stderr);
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
