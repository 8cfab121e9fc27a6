/*
 * Lists the fields of the text settings for reflection, pairing each name with the member that
 * holds its value. The default values are the member initialisers in the class.
 */
#include "OstrelScript/Text/TextSettings.h"

#include "Engine/Assets/Template.h"
#include "Engine/Reflection/Type.h"

namespace OstrelScript::Text {

void TextSettings::Describe(Engine::Type<TextSettings>& type) {
    // The names are plain strings apart from the members, so renaming a member does not rename its
    // field. Delays count characters, not seconds: the defaults of `typingDelay` 1 and
    // `typingSpeed` 10 make a wait of 0.1 seconds.
    type.Field("floatingTextTemplate", &TextSettings::floatingTextTemplate)
        .Field("minShowTime", &TextSettings::minShowTime)
        .Field("showTimePerCharacter", &TextSettings::showTimePerCharacter)
        .Field("showTime", &TextSettings::showTime)
        .Field("hideTime", &TextSettings::hideTime)
        .Field("minAlpha", &TextSettings::minAlpha)
        .Field("minScale", &TextSettings::minScale)
        .Field("maxLineLength", &TextSettings::maxLineLength)
        .Field("targetOffset", &TextSettings::targetOffset)
        .Field("floatingChoiceTemplate", &TextSettings::floatingChoiceTemplate)
        .Field("dialogTextTemplate", &TextSettings::dialogTextTemplate)
        .Field("typingSpeed", &TextSettings::typingSpeed)
        .Field("typingDelay", &TextSettings::typingDelay)
        .Field("monologTextTemplate", &TextSettings::monologTextTemplate)
        .Field("monologTextTemplate2", &TextSettings::monologTextTemplate2)
        .Field("monologDuration", &TextSettings::monologDuration)
        .Field("typingSpeedMonolog", &TextSettings::typingSpeedMonolog)
        .Field("typingDelayMonolog", &TextSettings::typingDelayMonolog);
}

}
