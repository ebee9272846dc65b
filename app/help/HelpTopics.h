#pragma once

#include <QString>

namespace veltaro::app {

// The dialogs open help by context number 1 to 16; 17 is the result windows', 18 the keys.
inline constexpr int kHelpTopicCount = 18;
inline constexpr int kResultWindowsHelp = 17;
inline constexpr int kKeysHelp = 18;

QString HelpTopicTitle(int context);
// The page of one topic, with links ("help:N") to all the others.
QString HelpTopicHtml(int context);

}  // namespace veltaro::app
