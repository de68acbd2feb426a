#include "ui/toolkit/web/WebBatch.h"

#include "ui/toolkit/web/WebImports.h"

namespace toolkit::web {

// Quotes, backslashes and control characters escaped; runs of plain characters go in whole (the
// batch of the window holds some 30,000 characters). Written by hand: nothing in it calls through
// a pointer, so Asyncify leaves it alone.
void AppendJsonString(std::string& json, std::string_view text)
{
    json += '"';
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (code >= 0x20 && code != '"' && code != '\\')
            continue;
        json.append(text.data() + plain, i - plain);
        json += '\\';
        if (code < 0x20) {
            json += "u00";
            json += "0123456789abcdef"[code >> 4];
            json += "0123456789abcdef"[code & 0xf];
        } else {
            json += text[i];
        }
        plain = i + 1;
    }
    json.append(text.data() + plain, text.size() - plain);
    json += '"';
}

int TPageBatch::NewElement(const char* tag, const char* className)
{
    const int element = ++elements_;
    Add("n", element, tag, className);
    return element;
}

void TPageBatch::RemoveElement(int element)
{
    Add("x", element);
}

void TPageBatch::Retag(int element, const char* tag)
{
    Add("r", element, tag);
}

int TPageBatch::NewLink(std::uintptr_t address)
{
    const int link = ++links_;
    Add("l", link, address);
    return link;
}

void TPageBatch::DropLink(int link)
{
    Add("u", link);
}

void TPageBatch::Flush()
{
    if (ops_.empty())
        return;
    // Applying the batch may run the page's handlers (a focus change), which may gather more: a
    // batch of its own.
    std::string ops = std::move(ops_);
    ops_.clear();
    ops += ']';
    kubaturnik_apply_batch(ops.data(), ops.size());
}

void TPageBatch::Write(bool value)
{
    ops_ += value ? "true" : "false";
}

void TPageBatch::Write(int value)
{
    ops_ += std::to_string(value);
}

void TPageBatch::Write(std::uintptr_t value)
{
    ops_ += std::to_string(value);
}

void TPageBatch::Write(TElementRef element)
{
    ops_ += "{\"e\":" + std::to_string(element.Id) + '}';
}

void TPageBatch::Write(TLinkRef link)
{
    ops_ += "{\"l\":" + std::to_string(link.Id) + '}';
}

void TPageBatch::Write(const std::vector<TElementRef>& elements)
{
    ops_ += '[';
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            ops_ += ',';
        Write(elements[i]);
    }
    ops_ += ']';
}

TPageBatch& Batch()
{
    static TPageBatch batch;
    return batch;
}

} // namespace toolkit::web
