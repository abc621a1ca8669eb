#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A mistake in a template. The message starts with the file and the line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element of an XML resource that remembers where it was written.
struct TemplateNode {
    struct Source {
        std::string_view path;
        int line = 0;

        [[noreturn]] void Fail(std::string_view problem) const;
    };
    struct Attribute {
        std::string name;
        std::string value;
        Source source;
    };

    // The root element as it is written; null when there is no such resource. Read once and kept.
    static const TemplateNode* Read(std::string_view path);

    const Attribute* Find(std::string_view name) const;
    // Empty when absent.
    std::string_view Get(std::string_view name) const;
    std::string Take(std::string_view name);
    // Replaces an attribute of the same name; `component`, `field` and `style` add to it instead.
    void Set(Attribute attribute);

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<TemplateNode> children;
    Source source;
};
