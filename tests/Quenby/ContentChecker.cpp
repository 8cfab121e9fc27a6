/*
 * Loads content files through the game's own code and gathers whatever goes wrong as a sorted set
 * of lines. Check hands each file to CheckFile, which picks a path by folder and kind; scenes and
 * templates come down to CheckComponent, which walks the reflected fields through VisitObject,
 * VisitFields, Visit and VisitLink. The walk keeps its context in members: file and place head a
 * mistake, jumpTargets gathers labels, and lineKind tells how a term shows. A step into another
 * template or entry therefore swaps these members and puts them back afterwards.
 */
#include "ContentChecker.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/SceneReader.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/PlainJson.h"
#include "OstrelScript/CameraView/IViewObject.h"
#include "OstrelScript/Hints/HintVariables.h"
#include "OstrelScript/Instructions/FlowControl/Jumps.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/SceneGuid/GuidComponent.h"
#include "OstrelScript/Triggers/ItemTrigger.h"
#include "OstrelScript/ZScript/FieldMarkers.h"
#include "OstrelScript/ZScript/ZScriptObject.h"
#include "ZView/Triggers/CloseupColliderManager.h"

#include <nlohmann/json.hpp>

namespace Testing {

using namespace Engine;
using namespace OstrelScript;
using namespace OstrelScript::ZScript;

namespace {

// Looks at each depth of the tree, so a template named among the children of another is found too.
// Paths are kept as written, without ".json", which is the form that CheckFile looks up.
void CollectTemplates(const Json& node, std::set<std::string>& paths) {
    if (const Json* path = FindMember(node, "$template"); path && path->is_string())
        paths.insert(path->get<std::string>());
    // Iterating a JSON object gives its values. A file that failed to parse is neither object nor
    // array, and adds nothing.
    if (node.is_structured()) {
        for (const Json& member : node)
            CollectTemplates(member, paths);
    }
}

std::vector<std::string> LabelsOf(const Triggers::ILabelChoice& choice) {
    std::vector<std::string> labels = choice.GetChoices();
    if (choice.UseCancelLabel())
        labels.push_back(choice.GetCancelLabel());
    return labels;
}

// Where the trigger has a response of its own, its label is not asked for; CheckComponent then
// takes the matching term as a remark.
std::vector<std::string> LabelsOf(const Triggers::ItemTrigger& trigger) {
    std::vector<std::string> labels;
    for (const Triggers::TriggerItem& item : trigger.triggerItems)
        labels.push_back(item.label);
    if (!trigger.noItemResponse)
        labels.push_back(trigger.noItemLabel);
    if (!trigger.otherItemResponse)
        labels.push_back(trigger.otherItemsLabel);
    return labels;
}

/// None when the class has no such field.
std::optional<bool> Flag(const ClassInfo& type, void* object, std::string_view name) {
    // The cast to bool is unchecked, so the name must be that of a bool field, and the object must
    // be the one that the class describes.
    const FieldInfo* field = type.FindField(name);
    return field ? std::optional(*static_cast<bool*>(field->In(object))) : std::nullopt;
}

/// The labels that this field of a script's entry can send it to.
std::vector<std::string> JumpTargetsOf(const ClassInfo& type, void* object, const FieldInfo& field) {
    void* value = field.In(object);
    if (field.shape->kind != Shape::Kind::Link) {
        // The label "fail" counts only with "jumpOnFail".
        const std::string flag = "jumpOn" + (static_cast<char>(std::toupper(field.name[0])) + field.name.substr(1));
        // An empty optional is not equal to false, so a label without such a flag still counts;
        // only a flag that exists and is off drops it.
        if (!HasMarker<LabelDropdownAttribute>(field) || Flag(type, object, flag) == false)
            return {};
        // A marked field has to be a string or a list of strings, as nothing checks these casts.
        return field.shape->kind == Shape::Kind::List ? *static_cast<std::vector<std::string>*>(value)
                                                      : std::vector{*static_cast<std::string*>(value)};
    }
    const Object* target = field.shape->As<LinkShape>().get(value);
    // For a link the labels are those of its target. A marked link to another type makes the
    // reference cast throw std::bad_cast, which is then reported as a mistake.
    if (target && HasMarker<ItemTriggerLabelsAttribute>(field))
        return LabelsOf(dynamic_cast<const Triggers::ItemTrigger&>(*target));
    if (target && (HasMarker<LabelChoiceAttribute>(field) || HasMarker<FloatingChoiceLabelsAttribute>(field)))
        return LabelsOf(dynamic_cast<const Triggers::ILabelChoice&>(*target));
    return {};
}

/// Of the script entries whose terms show for a while.
std::optional<ContentChecker::TimedLine::Kind> LineKindOf(std::string_view type) {
    using enum ContentChecker::TimedLine::Kind;
    if (type == "MonologShow" || type == "MonologShowRandom")
        return Monolog;
    if (type == "TextFloatingShow" || type == "TextFloatingShowRandom")
        return Remark;
    return std::nullopt;
}

/// Whether a continued level would differ if it had no GUID.
bool IsSaver(Component& component, const ClassInfo& type) {
    // The cast to void* gives the start of the most derived object, which can differ from the
    // address of its Component part; the fields are looked up from there.
    if (Flag(type, dynamic_cast<void*>(&component), "doNotSave") == true)
        return false;
    // It brings a GUID of its own.
    if (dynamic_cast<Porvan::Hints::HintVariablesBehaviour*>(&component))
        return false;
    return dynamic_cast<SceneGuid::IGuidObject*>(&component) &&
           (dynamic_cast<LevelSave::ILevelSave*>(&component) || dynamic_cast<CameraView::IViewObject*>(&component) ||
            dynamic_cast<Triggers::TouchTrigger*>(&component));
}

// Compares addresses, so the GUID of a neighbour on the same scene object does not count.
bool HasGuidMark(const Component& component) {
    auto* marks = component.GetComponent<SceneGuid::GuidComponent>();
    return marks && std::ranges::any_of(marks->GuidList(), [&](const SceneGuid::GuidDefinition& mark) {
               return mark.sceneObject.Get() == &component;
           });
}

template <class Listed>
bool IsUnlisted(const Component& component) {
    const auto* listed = dynamic_cast<const Listed*>(&component);
    if (!listed)
        return false;
    // A scene with no manager at all counts as not listing the component.
    const auto* manager = component.GetScene().FindComponent<ZView::CloseupColliderManager>(Inactive::Include);
    return !manager || !manager->Lists(*listed);
}

}

// Loading happens here, so content that a test adds has to be added before the checker is made.
ContentChecker::ContentChecker(Game& game) : game(game), assets(game.Resolve<Assets>()) {
    game.LoadProject();
}

std::set<std::string> ContentChecker::Check(const std::vector<std::string>& files) {
    // Gathered from all the files before any is checked, because a template can come earlier in
    // the list than the file that uses it.
    std::set<std::string> usedTemplates;
    for (const std::string& name : files) {
        if (name.ends_with(".json"))
            CollectTemplates(Json::parse(assets.ReadFile(name), nullptr, false), usedTemplates);
    }
    for (const std::string& name : files) {
        file = name;
        place.clear();
        try {
            CheckFile(usedTemplates);
        } catch (const std::exception& exception) {
            // The place is still that of the component being visited when the exception came, so
            // the report can name it. The loop then goes on with the next file.
            Report(exception.what());
        }
        // The game's own errors need not come from the component visited last, so they are
        // reported under the file alone.
        place.clear();
        for (const std::string& error : game.TakeErrors())
            Report(error);
    }
    // Only the mistakes start afresh. The checked templates and the timed lines stay, so a second
    // call skips the templates that the first one met.
    return std::exchange(mistakes, {});
}

void ContentChecker::CheckFile(const std::set<std::string>& usedTemplates) {
    const std::string path = file.ends_with(".json") ? file.substr(0, file.rfind('.')) : file;
    SceneManager& scenes = game.App().Scenes();
    if (path == "project") {
        for (const std::string& scene : scenes.BuildOrder()) {
            if (!assets.HasFile("scenes/" + scene + ".json"))
                Report(fmt::format("there is no scene \"{}\"", scene));
        }
        CheckScene(scenes.PersistentScene());
    } else if (path.starts_with("scenes/")) {
        scenes.LoadScene(path.substr(path.find('/') + 1));
        CheckScene(scenes.ActiveScene());
    } else if (path.starts_with("strings/")) {
        CheckTable();
    } else if (const auto asset = assets.LoadShared(path); const auto* source = dynamic_cast<Template*>(asset.get())) {
        // A used template is left to the file that names it.
        if (!usedTemplates.contains(path))
            CheckTemplate(*source);
    } else {
        VisitObject(*asset);
    }
}

// Code names terms too, so it is not enough to follow those that the files name.
void ContentChecker::CheckTable() {
    if (file == "strings/locales.json")
        return;
    // The language is dropped: "strings/en/fixture.json" gives the table "fixture". Each term is
    // then looked up in all the locales, which finds one that only this language has.
    const std::string name = std::filesystem::path(file).stem();
    for (const auto& [term, text] : PlainJson::Read<Table>(assets.ReadFile(file)))
        CheckTerm({name, term});
}

void ContentChecker::CheckScene(const Scene& scene) {
    // Only a scene whose scope offers a GUID repository is held to the rules for GUIDs, listing
    // and room distances.
    const bool isLevel = scene.Scope().TryResolve<SceneGuid::IGuidRepository>() != nullptr;
    for (Component* component : scene.FindComponents<Component>(Inactive::Include)) {
        // Comes first, as it sets the place under which CheckLevelPart reports.
        CheckComponent(*component);
        if (isLevel)
            CheckLevelPart(*component);
    }
}

void ContentChecker::CheckTemplate(const Template& source) {
    // A template with a path is checked once, however many links lead to it, which also ends a
    // circle of templates. One without a path cannot be told by it and is checked at each meeting.
    if (!source.Path().empty() && !checkedTemplates.insert(source.Path()).second)
        return;
    // It may be met in the middle of a component.
    auto outer = std::tuple(std::exchange(file, source.File()), std::exchange(place, {}),
                            std::exchange(jumpTargets, {}), std::exchange(lineKind, std::nullopt));
    // Read and never admitted, because its services may be those of another scene.
    SceneObject& object = game.GetScene().CreateObject("");
    try {
        ReadTemplate(source, object, assets);
        for (const Component* component : object.GetComponentsInChildren<Component>(Inactive::Include))
            CheckComponent(*component);
    } catch (const std::exception& exception) {
        // Caught here, while the file and place are still the template's own; the lines below then
        // run after a failure too.
        Report(exception.what());
    }
    object.DestroyImmediate();
    std::tie(file, place, jumpTargets, lineKind) = std::move(outer);
}

void ContentChecker::CheckLevelPart(Component& component) {
    const RegisteredType* type = assets.Types().Find(typeid(component));
    if (type && IsSaver(component, *type->Class()) && !HasGuidMark(component))
        Report(R"(has no "$guid"; write "$guid": null if it is meant not to be saved)");
    if (IsUnlisted<Triggers::ITriggerControl>(component) || IsUnlisted<CameraView::IViewObject>(component))
        Report("is not listed by a CloseupColliderManager");
    if (const auto* room = dynamic_cast<Room*>(&component); room && room->distance <= 0)
        Report(R"(has no "distance")");
}

void ContentChecker::CheckComponent(const Component& component) {
    place = component.Owner().Path() + '/' + TypeName(typeid(component));
    // Labels left from the component before would otherwise be looked for in this one.
    jumpTargets.clear();
    VisitObject(component);
    CheckLabels(component);
    if (const auto* trigger = dynamic_cast<const Triggers::ItemTrigger*>(&component)) {
        if (trigger->noItemResponse)
            AddTimedLine(TimedLine::Kind::Remark, trigger->noItemTerm);
        if (trigger->otherItemResponse)
            AddTimedLine(TimedLine::Kind::Remark, trigger->otherItemsTerm);
    }
}

void ContentChecker::CheckLabels(const Component& component) {
    using namespace Instructions::FlowControl;
    const auto* script = dynamic_cast<const ZScriptObject*>(&component);
    if (!script)
        return;
    // The walk took in the sub-scripts, whose labels count only where they are spliced in.
    jumpTargets.clear();
    // The second walk repeats no mistake or timed line, since both are kept in sets.
    for (const auto& entry : script->Entries())
        VisitLink(entry.get());
    // What is left after the labels are struck out leads nowhere: with the targets "here" and
    // "aside" and the one label "here", "aside" is reported.
    for (const auto& entry : script->Entries()) {
        // Still there in a template, and in a script that was not built.
        if (dynamic_cast<const SubScript*>(entry.get()))
            return;
        if (const auto* label = dynamic_cast<const Label*>(entry.get()))
            jumpTargets.erase(label->LabelName);
    }
    for (const std::string& label : jumpTargets)
        Report(fmt::format("no label \"{}\"", label));
}

void ContentChecker::CheckTerm(const LocalizedString& text) {
    auto& localization = game.Resolve<Localization>();
    // One mistake for each locale that lacks the term, so a misspelt term gives several.
    for (const Locale& locale : localization.AvailableLocales()) {
        if (const std::string mistake = localization.MissingFrom(text, locale.code); !mistake.empty())
            ReportAt(text.WrittenPlace(), mistake);
    }
}

void ContentChecker::AddTimedLine(TimedLine::Kind kind, const LocalizedString& text) {
    if (!text.IsEmpty())
        timedLines.insert({kind, text.ToString()});
}

void ContentChecker::VisitObject(const Object& object) {
    const RegisteredType* type = assets.Types().Find(typeid(object));
    // The set holds the objects on the current path only. Meeting one again ends a circle, while
    // an object linked from two places is walked in both.
    if (!type || !visiting.insert(&object).second)
        return;
    const std::optional<TimedLine::Kind> outerKind = lineKind;
    // An entry of another type keeps the kind around it, so what is nested in a monolog still
    // counts as one.
    if (const auto kind = LineKindOf(type->name))
        lineKind = kind;
    VisitFields(*type->Class(), dynamic_cast<void*>(const_cast<Object*>(&object)));
    lineKind = outerKind;
    visiting.erase(&object);
}

void ContentChecker::VisitFields(const ClassInfo& type, void* object) {
    // A text is checked as a whole and its own fields are not walked.
    if (type.id == TypeId::Of<LocalizedString>()) {
        const auto& text = *static_cast<const LocalizedString*>(object);
        if (lineKind)
            AddTimedLine(*lineKind, text);
        return CheckTerm(text);
    }
    for (const FieldInfo& field : type.fields) {
        // Asked with the enclosing object, because the "jumpOn" flag sits beside the field that
        // holds the label.
        for (std::string& label : JumpTargetsOf(type, object, field))
            jumpTargets.insert(std::move(label));
        Visit(*field.shape, field.In(object));
    }
}

void ContentChecker::Visit(const Shape& shape, void* value) {
    using enum Shape::Kind;
    if (shape.kind == Record) {
        VisitFields(shape.As<RecordShape>().info(), value);
    } else if (shape.kind == Link) {
        VisitLink(shape.As<LinkShape>().get(value));
    } else if (shape.kind == List || shape.kind == Map || shape.kind == Optional) {
        const auto& collection = shape.As<CollectionShape>();
        // The element's shape decides how to go on, so a list of lists is followed to its end.
        collection.forEach(value, [&](void*, void* element) { Visit(*collection.element, element); });
    }
}

void ContentChecker::VisitLink(const Object* target) {
    if (const auto* source = dynamic_cast<const Template*>(target))
        return CheckTemplate(*source);
    // Components and files have a turn of their own.
    const auto* asset = dynamic_cast<const Asset*>(target);
    // An asset without a path was written in place and comes up nowhere else, so it is walked
    // here.
    if (target && !dynamic_cast<const Component*>(target) && (!asset || asset->Path().empty()))
        VisitObject(*target);
}

void ContentChecker::Report(std::string_view mistake) {
    // Some messages already start with the file, and would name it twice.
    if (mistake.starts_with(file))
        mistakes.emplace(mistake);
    else
        mistakes.insert(fmt::format("{}: {}{}{}", file, place, place.empty() ? "" : ": ", mistake));
}

/// Where the value was written, rather than where it runs.
void ContentChecker::ReportAt(const std::string& written, std::string_view mistake) {
    if (written.empty())
        return Report(mistake);
    // Emptied so that the written place stands in for the running one instead of following it.
    const std::string running = std::exchange(place, {});
    Report(fmt::format("{}: {}", written, mistake));
    place = running;
}

}
