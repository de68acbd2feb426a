#pragma once
// The backend's changes to the page, gathered and applied by the page's script in one call: each
// call into the page costs more than the change it makes (its texts are converted on the way), and
// building the window makes hundreds of them. The page keeps the backend's elements and event
// links by number; the batch names them by those numbers.
//
// The batch is applied before anything reads the page (the peers call Flush first) and whenever
// control goes back to the browser: at the end of every event and when the program's start ends.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::web {

// An element of the batch (0: none) and an event link, as an argument of a page call.
struct TElementRef {
    int Id = 0;
};
struct TLinkRef {
    int Id = 0;
};
// A value written as JSON already (arrays, numbers, strings, an object of numbers), put into the
// batch as it is. An object with a key "e" or "l" would be read as an element or a link.
struct TJson {
    std::string Text;
};

// Appends the text as a JSON string (the text is UTF-8 already).
void AppendJsonString(std::string& json, std::string_view text);

class TPageBatch {
public:
    // A new element `tag` of the class (may be empty); its number.
    int NewElement(const char* tag, const char* className);
    void RemoveElement(int element);
    // The element becomes one of another tag: the same number, attributes, children and place.
    void Retag(int element, const char* tag);
    // An object { peer: address } the page sends a peer's events with; DropLink sets it to 0.
    int NewLink(std::uintptr_t address);
    void DropLink(int link);

    // A method of the page's script object (page/*.js) with the arguments.
    template <class... Args>
    void Call(const char* method, const Args&... args)
    {
        Add("c", method, args...);
    }
    // A method of an element: element.method(args...).
    template <class... Args>
    void CallOn(int element, const char* method, const Args&... args)
    {
        Add("m", TElementRef{element}, method, args...);
    }
    // element[property] = value.
    template <class Value>
    void Set(int element, const char* property, const Value& value)
    {
        Add("p", TElementRef{element}, property, value);
    }
    void SetAttribute(int element, const char* name, std::string_view value) { CallOn(element, "setAttribute", name, value); }
    void SetStyle(int element, const char* property, std::string_view value) { Add("s", TElementRef{element}, property, value); }

    // Applies what was gathered; the page then holds it all.
    void Flush();

private:
    template <class... Args>
    void Add(const char* kind, const Args&... args)
    {
        ops_ += ops_.empty() ? "[[" : ",[";
        Write(kind);
        ((ops_ += ',', Write(args)), ...);
        ops_ += ']';
    }

    void Write(bool value);
    void Write(int value);
    void Write(std::uintptr_t value);
    void Write(std::string_view text) { AppendJsonString(ops_, text); }
    void Write(const char* text) { Write(std::string_view(text)); }
    void Write(const std::string& text) { Write(std::string_view(text)); }
    void Write(TElementRef element);
    void Write(TLinkRef link);
    void Write(const std::vector<TElementRef>& elements);
    void Write(const TJson& json) { ops_ += json.Text; }

    std::string ops_; // a JSON array of the changes, "" when none
    int elements_ = 0;
    int links_ = 0;
};

// The one batch of the page.
TPageBatch& Batch();

} // namespace toolkit::web
