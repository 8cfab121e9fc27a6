/*
 * Turns a command line into one run of the game: options, then a target, then steps that are
 * carried out in the order written. `main` answers the help cases and owns a scratch folder, `Run`
 * reads the options, builds the `Preview` and opens the target, and `RunSteps` looks up the
 * remaining words in a table of actions. All three consume the same `Arguments` queue, so a word
 * that is read is gone, and the order of reads is the grammar. Bad input is reported by throwing
 * `Error`, which ends the run at that word; earlier steps have taken effect by then.
 */
#include "Preview.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/QualitySettings.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneObject.h"

#include <cstdio>

using namespace Engine;

namespace {

// The step names and option names here are matched by hand in `RunSteps` and `Run`, and the
// default size is set in `Run`, so a change there needs one here.
constexpr const char* Usage = R"(fernway-preview [OPTION...] TARGET [STEP...]

Runs the game offscreen on a fixed time step and writes pictures of it.
TARGET is "game", the name of a scene, or a .json file that holds a scene or a template.
Without a step that writes a picture, the last step is "shot preview.png".

  --size WxH        of the window; 540x960
  --data FOLDER     keeps the player's save and preferences there; else they are thrown away
  --content FOLDER  looks there before content/

A level is saved when it is left through its menu or the game is paused, and the preview ends with no pause: it keeps
no progress in a level that its steps do not leave, even with --data.

  frames N, wait SECONDS
  tap POINT, press POINT, move POINT, release, drag POINT POINT
  back, key NAME, type TEXT
  on OBJECT, off OBJECT, load SCENE
  size WxH, quality 0..7, look X,Y,Z X,Y,Z (from, at), orbit YAW,PITCH (fits all shapes)
  shot FILE, icon FILE SIDE (the camera's view on a transparent square)

A POINT is X,Y in pixels from the top left of the picture, or an OBJECT. An OBJECT is the end of its path, "Menu/Play",
and must be active, with all that holds it; "on" wants only what holds it active. A drag lasts a quarter of a second:
sideways across more than a twentieth of the picture's short side it turns the room one view, across half of it two.
)";

// With the two frames that `Press` runs and the two of `Release`, a drag takes 12 + 4 = 16 frames
// of 1/60 second, the quarter second that the usage text promises.
constexpr int DragFrames = 12;
constexpr int PictureQuality = 7;

/// Reads "1,2" or "1x2"; none unless it is exactly that many numbers.
template <int Count>
std::optional<glm::vec<Count, float>> ParseNumbers(const std::string& text) {
    glm::vec<Count, float> numbers;
    const char* at = text.c_str();
    for (int i = 0; i < Count; ++i) {
        const auto [end, error] = std::from_chars(at, text.c_str() + text.size(), numbers[i]);
        // The last number must end the text and the others must be followed by a separator, so
        // "1,2,3" gives none for a count of 2, as do "1" and "1,2px".
        if (error != std::errc() || (i + 1 == Count ? *end != '\0' : *end != ',' && *end != 'x'))
            return std::nullopt;
        at = end + 1;
    }
    return numbers;
}

class Arguments {
public:
    // Skips the program's own name, so `count` must be at least 1.
    Arguments(int count, char** words) : left(words + 1, words + count) {}

    bool IsEmpty() const { return left.empty(); }

    // Takes the next word off the queue. Running out is an error here, so the actions need no
    // check of their own for missing operands.
    std::string Word() {
        if (left.empty())
            throw Error("an argument is missing at the end");
        std::string word = std::move(left.front());
        left.pop_front();
        return word;
    }

    template <int Count>
    glm::vec<Count, float> Numbers() {
        const std::string word = Word();
        if (const auto numbers = ParseNumbers<Count>(word))
            return *numbers;
        throw Error("expected {} number(s), not \"{}\"", Count, word);
    }

    // Accepts a fraction and rounds it: "2.6" is read as 3.
    int Whole() { return RoundToInt(Numbers<1>().x); }

    glm::ivec2 Size() {
        const Vector2 size = Numbers<2>();
        return {RoundToInt(size.x), RoundToInt(size.y)};
    }

private:
    std::deque<std::string> left;
};

void RunSteps(Preview& preview, Arguments& arguments) {
    bool hasPicture = false;
    // Numbers are tried first, so "270,480" is a pixel position and "Menu/Play" is looked up as an
    // object. The lookup happens when the step runs, and so finds the object where the earlier
    // steps have left it.
    const auto point = [&] {
        const std::string word = arguments.Word();
        const auto numbers = ParseNumbers<2>(word);
        return numbers ? *numbers : preview.PointOf(word);
    };
    // Switching what does not show changes nothing in the picture.
    const auto setActive = [&](bool active) {
        const std::string path = arguments.Word();
        (active ? preview.FindHeld(path) : preview.FindShown(path)).SetActive(active);
        preview.Step(1);
    };
    // The actions hold references to `preview`, `arguments`, `hasPicture` and the two helpers
    // above, which is sound because the table does not outlive this call. Each action takes its
    // own operands from the queue, leaving the next step's name at the front.
    const std::map<std::string, std::function<void()>> steps = {
        {"frames", [&] { preview.Step(arguments.Whole()); }},
        {"wait", [&] { preview.Wait(arguments.Numbers<1>().x); }},
        {"press", [&] { preview.Press(point()); }},
        {"move", [&] { preview.Move(point()); }},
        {"release", [&] { preview.Release(); }},
        {"tap",
         [&] {
             preview.Press(point());
             preview.Release();
         }},
        {"drag",
         [&] {
             // Both ends are found before the press, so a target that the press itself moves or
             // hides does not change the path of the drag.
             const Vector2 from = point(), to = point();
             preview.Press(from);
             // Runs from 1 to `DragFrames`, so the first move already leaves the start and the
             // last one, 12/12, lands exactly on `to`.
             for (int frame = 1; frame <= DragFrames; ++frame)
                 preview.Move(Lerp(from, to, static_cast<float>(frame) / DragFrames));
             preview.Release();
         }},
        {"back", [&] { preview.Strike(Key::Escape); }},
        {"key",
         [&] {
             const std::string name = arguments.Word();
             if (!KeyNamed(name))
                 throw Error("there is no key \"{}\"", name);
             preview.Strike(*KeyNamed(name));
         }},
        {"type", [&] { preview.Type(arguments.Word()); }},
        {"on", [&] { setActive(true); }},
        {"off", [&] { setActive(false); }},
        {"load", [&] { preview.Open(arguments.Word()); }},
        {"size",
         [&] {
             const glm::ivec2 size = arguments.Size();
             preview.Service<Screen>().Resize(size.x, size.y);
             preview.Step(2);
         }},
        {"quality", [&] { preview.Service<QualitySettings>().SetLevel(arguments.Whole()); }},
        {"look",
         [&] {
             // Read into a variable first because C++ does not fix the order in which the
             // arguments of a call are evaluated; two reads inside the call could swap the points.
             const Vector3 from = arguments.Numbers<3>();
             preview.Look(from, arguments.Numbers<3>());
         }},
        {"orbit",
         [&] {
             const Vector2 angles = arguments.Numbers<2>();
             preview.Orbit(angles.x, angles.y);
         }},
        {"shot",
         [&] {
             preview.Shoot(arguments.Word());
             hasPicture = true;
         }},
        {"icon",
         [&] {
             // The name is taken before the call for the same reason as in "look": the file must
             // leave the queue before the side.
             const std::string file = arguments.Word();
             preview.ShootIcon(file, arguments.Whole());
             hasPicture = true;
         }},
    };

    while (!arguments.IsEmpty()) {
        const std::string name = arguments.Word();
        // A name is checked when its turn comes, so a misspelt step still lets the ones before it
        // run and write their pictures.
        if (!steps.contains(name))
            throw Error("there is no step \"{}\"", name);
        steps.at(name)();
    }
    if (!hasPicture)
        preview.Shoot("preview.png");
}

void Run(Arguments& arguments, std::string dataFolder) {
    glm::ivec2 size(540, 960);
    std::vector<std::string> contentFolders;
    std::string word = arguments.Word();
    // Options end at the first word without "--", which is the target. If there is none, `Word`
    // throws. A repeated "--size" or "--data" replaces the earlier one, while "--content" adds up.
    for (; word.starts_with("--"); word = arguments.Word()) {
        if (word == "--size")
            size = arguments.Size();
        else if (word == "--data")
            dataFolder = arguments.Word();
        else if (word == "--content")
            contentFolders.push_back(arguments.Word());
        else
            throw Error("there is no option \"{}\"", word);
    }

    Preview preview(size, dataFolder);
    // The folders and the quality are set before `Open`, so that the target is already loaded with
    // them.
    for (const std::string& folder : contentFolders)
        preview.Service<Assets>().AddFolder(folder);
    preview.Service<QualitySettings>().SetLevel(PictureQuality);
    preview.Open(word);
    RunSteps(preview, arguments);
}

}

int main(int count, char** words) {
    // The count is tested first, since `words[1]` is not an argument when there is none. Both
    // cases print the usage, but a bare call counts as a failure.
    if (count < 2 || words[1] == std::string_view("--help")) {
        std::fputs(Usage, stdout);
        return count < 2 ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    Arguments arguments(count, words);
    // The new Guid gives each run its own folder, so previews that run at the same time do not
    // share a save. "--data" replaces this path inside `Run`.
    const auto scratch = std::filesystem::temp_directory_path() / ("fernway-preview-" + Guid::New().ToString());
    const bool ended = Guarded(nullptr, [&] { Run(arguments, scratch); });
    // `Preview` is a local of `Run` and is gone by now, so nothing of it still uses the folder. If
    // the folder was never made, as can be with "--data", removing it does nothing and is no
    // error.
    std::filesystem::remove_all(scratch);
    return ended ? EXIT_SUCCESS : EXIT_FAILURE;
}
