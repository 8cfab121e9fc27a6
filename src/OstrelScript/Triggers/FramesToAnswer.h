#pragma once

namespace OstrelScript::Triggers {

/// The frames after a firing by which a script that waited for it has gone on. What saves that it has fired stays
/// busy for so long, or a save could hold a script that waits for good.
inline constexpr int FramesToAnswer = 2;

}
