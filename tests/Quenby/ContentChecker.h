#pragma once

#include "support/Game.h"

#include <set>

namespace Engine {
class Assets;
struct ClassInfo;
struct LocalizedString;
struct Shape;
class Template;
}

namespace Testing {

/// Loads content files as the game does, and looks for the mistakes that would otherwise show only in play.
///
/// A template that one of the files names in a `$template` is checked where it is used, as it may link to ids there.
class ContentChecker {
public:
    /// A term that shows for a while and then goes by itself.
    struct TimedLine {
        enum class Kind { Monolog, Remark };

        Kind kind;
        /// As data writes it.
        std::string term;

        auto operator<=>(const TimedLine&) const = default;
    };

    /// The game has not been launched.
    explicit ContentChecker(Game& game);

    /// Takes whole file names. Each mistake begins with its file.
    std::set<std::string> Check(const std::vector<std::string>& files);
    /// What the monologs and remarks of the files that were checked can show.
    const std::set<TimedLine>& TimedLines() const { return timedLines; }

private:
    using Table = std::map<std::string, std::string>;

    void CheckFile(const std::set<std::string>& usedTemplates);
    void CheckTable();
    void CheckScene(const Engine::Scene& scene);
    void CheckTemplate(const Engine::Template& source);
    void CheckLevelPart(Engine::Component& component);
    void CheckComponent(const Engine::Component& component);
    void CheckLabels(const Engine::Component& script);
    void CheckTerm(const Engine::LocalizedString& text);
    void AddTimedLine(TimedLine::Kind kind, const Engine::LocalizedString& text);

    void VisitObject(const Engine::Object& object);
    void VisitFields(const Engine::ClassInfo& type, void* object);
    void Visit(const Engine::Shape& shape, void* value);
    void VisitLink(const Engine::Object* target);

    void Report(std::string_view mistake);
    void ReportAt(const std::string& written, std::string_view mistake);

    Game& game;
    Engine::Assets& assets;
    std::set<std::string> mistakes;

    std::string file;
    /// The component being visited, if any.
    std::string place;
    std::set<std::string> jumpTargets;
    /// What is written in place can link in a circle.
    std::set<const Engine::Object*> visiting;
    std::set<std::string> checkedTemplates;
    /// Set within an entry whose terms show as a monolog or a remark.
    std::optional<TimedLine::Kind> lineKind;
    std::set<TimedLine> timedLines;
};

}
