#include "platform/files/StrictJson.h"

#include <string>
#include <utility>
#include <vector>

namespace lf {

namespace {

using nlohmann::json;

// nlohmann's message starts with an exception tag the reader doesn't need.
std::string WithoutTag(const std::exception& e) {
    std::string what = e.what();
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    return what;
}

// Builds the document as the parser reads it, refusing a key already in its object when the
// key is read. Each value costs the same whatever came before it (a key costs a lookup in its
// own object), so the whole parse is linear in the text: the library's own filtered parse
// rescans the enclosing array after every object, which made large inputs quadratic.
class StrictBuilder final : public json::json_sax_t {
public:
    json document;
    std::string error;

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override { return Put(std::move(v)); }
    bool binary(binary_t& v) override { return Put(json::binary(std::move(v))); }

    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& k) override {
        if (open_.back()->contains(k)) {
            error = "field '" + k + "' is given twice in one object";
            return false;
        }
        key_ = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // A syntax error, or a number such as 1e400 that no double holds.
        error = WithoutTag(e);
        return false;
    }

private:
    // Places a finished value in the innermost open array or object, or as the document.
    json* Place(json&& value) {
        if (open_.empty()) {
            document = std::move(value);
            return &document;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.get_ref<json::array_t&>().push_back(std::move(value));
            return &parent.get_ref<json::array_t&>().back();
        }
        auto& fields = parent.get_ref<json::object_t&>();
        return &fields.emplace(std::move(key_), std::move(value)).first->second;
    }
    template <class T>
    bool Put(T&& value) {
        Place(json(std::forward<T>(value)));
        return true;
    }
    // An open container is filled only while it is innermost, so the array holding it does
    // not grow and the pointer stays good until it closes.
    bool Open(json&& container) {
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<json*> open_;
    std::string key_;
};

}  // namespace

Result<json> ParseStrictJson(std::string_view text) {
    StrictBuilder builder;
    bool parsed = false;
    try {
        parsed = json::sax_parse(text, &builder);
    } catch (const json::exception& e) {
        return Error{WithoutTag(e)};
    }
    if (!parsed) return Error{builder.error.empty() ? "not valid JSON" : builder.error};
    return std::move(builder.document);
}

Status OnlyKnownFields(const json& object, std::initializer_list<std::string_view> known,
                       const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool listed = false;
        for (std::string_view field : known) listed |= key == field;
        if (!listed) return Error{where + ": unknown field '" + key + "'"};
    }
    return {};
}

}  // namespace lf
