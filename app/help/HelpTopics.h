#pragma once

#include <QString>

namespace veltaro::app {

// The dialogs open help by context number 1 to 16.
inline constexpr int kHelpTopicCount = 16;

QString HelpTopicTitle(int context);
// The page of one topic, with links ("help:N") to all the others.
QString HelpTopicHtml(int context);

}  // namespace veltaro::app
