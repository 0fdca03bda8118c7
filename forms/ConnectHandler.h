#pragma once
// The one way a window's handler is connected to a signal: Qt's signal
// delivery must not be left by an exception, so every handler runs through
// QuilloApplication::ReportErrors, which shows what it raises in the error
// box and lets the signal return normally.

#include <QObject>
#include <functional>
#include <type_traits>

#include "QuilloApplication.h"

namespace quillo {

// Connects signal of sender to handler, a member of receiver (or of one of
// its bases), called on receiver. The handler takes the signal's arguments,
// or none. The connection ends with receiver, as Qt's own does.
//
//   ConnectHandler(ui->Button1, &QPushButton::clicked, this, &TTapeForm::Button1Click);
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Receiver* receiver,
                                       Handler handler) {
  return QObject::connect(
      sender, signal, receiver, [receiver, handler](const auto&... arguments) -> void {
        QuilloApplication::ReportErrors([&] {
          if constexpr (std::is_invocable_v<Handler, Receiver*, decltype(arguments)...>) {
            std::invoke(handler, receiver, arguments...);
          } else {
            std::invoke(handler, receiver);
          }
        });
      });
}

}  // namespace quillo
