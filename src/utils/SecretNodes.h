#pragma once

// Node ids whose event texts carry secrets: text typed into secure fields.
// The driver still receives those events in full; log lines show only the
// event's verb. A secure field marks its node id while it exists.
//
//   SecretNodes::mark(nodeId);    // when the secure field is built
//   SecretNodes::unmark(nodeId);  // when it goes

#include <string>
#include <string_view>

namespace zuv::SecretNodes {

void mark(const std::string& nodeId);
void unmark(const std::string& nodeId);
[[nodiscard]] bool contains(const std::string& nodeId);

// The event text as a log line may show it: for a secret node the verb
// before the first ":" followed by ":<redacted>"; for a clipboard read (which
// often holds a password) "clipboard:" and the text's length in characters,
// as "clipboard:<12 characters>"; otherwise unchanged.
[[nodiscard]] std::string loggableEvent(const std::string& nodeId, std::string_view event);

// A clipboard text as a log line may show it: "<12 characters>".
[[nodiscard]] std::string loggableClipboardText(std::string_view text);

}  // namespace zuv::SecretNodes
