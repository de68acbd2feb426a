#pragma once
// The shapes of the event handlers the window binds, and a helper that binds a method to an event.
//   Button1->OnClick = Method(this, &TForm1::Button1Click);
//   Edit1->OnKeyPress = Method(this, &TForm1::Edit1KeyPress);

#include <functional>
#include <utility>

namespace toolkit {

class TObject;

// A click and other plain notifications: void Button1Click(TObject* Sender).
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A typed character before the field takes it: void Edit1KeyPress(TObject* Sender, char& Key).
// Key is one byte of the ANSI code page; setting it to 0 discards the character.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

template <class Target, class... Args>
std::function<void(Args...)> Method(Target* target, void (Target::*method)(Args...))
{
    return [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
}

} // namespace toolkit
