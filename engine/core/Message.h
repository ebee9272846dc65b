#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace veltaro {

// How the front end presents a refusal or failure: the box's kind, and whether a warning beep
// comes before it.
enum class MessageKind { Error, Information, Plain };

// Why a calculation was refused, for callers that act on the reason (the command line's exit
// status) rather than on the words.
enum class Refusal : std::uint8_t {
  Other,
  NoLuminaires,       // the kind's list is empty
  NoLight,            // no point of the area receives light
  AreaNotPositive,    // a side of the area is not greater than zero
  PhotometryMissing,  // a luminaire type the calculation needs has no usable file
  CourtNotChosen,     // the court boundary area of several courts needs "Which Court?"
  Cancelled,          // stopped through the progress sink
};

struct Message {
  std::string text;
  MessageKind kind = MessageKind::Error;
  bool beep = false;
  Refusal reason = Refusal::Other;
  // What the user needs to act on the text, such as the file concerned and why ("road.ies: the
  // file ends before its candela table is complete"). Boxes show it under the text, the command
  // line after it; the text itself stays as it always read.
  std::string detail{};

  static Message Error(std::string text) { return {std::move(text), MessageKind::Error, false}; }
  static Message Info(std::string text) {
    return {std::move(text), MessageKind::Information, false};
  }
  static Message Warning(std::string text) { return {std::move(text), MessageKind::Error, true}; }
  Message&& Because(Refusal why) && {
    reason = why;
    return std::move(*this);
  }
  Message&& WithDetail(std::string d) && {
    detail = std::move(d);
    return std::move(*this);
  }
  // The text and its detail on one line, as a terminal shows them.
  std::string FullText() const { return detail.empty() ? text : text + ": " + detail; }
};

// A value or the message that explains why there is none. Engine entry points return this instead
// of throwing, so that every front end can show the exact text.
template <class T>
class Result {
 public:
  Result(T value) : data_(std::move(value)) {}
  Result(Message message) : data_(std::move(message)) {}

  bool ok() const { return std::holds_alternative<T>(data_); }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<T>(data_); }
  const T& value() const { return std::get<T>(data_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const Message& message() const { return std::get<Message>(data_); }

 private:
  std::variant<T, Message> data_;
};

// The outcome of an action that yields nothing but may fail.
struct Status {
  bool ok = true;
  Message message;

  static Status Ok() { return {}; }
  static Status Fail(Message m) { return {false, std::move(m)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace veltaro
