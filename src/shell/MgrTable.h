#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/Resources.h"
#include "shell/TabText.h"

namespace vantor {
class Engine;
}

namespace vantor::rundelLib {

/// A member of a row under its column's name. Without a member, the column's cells are ignored.
struct Field {
    std::string_view name;
    std::variant<std::monostate, std::string*, int*, float*> member;

    std::string text() const;
};

using Fields = std::vector<Field>;
using Texts = std::vector<std::string>;

/// One list of rows for each row type, read from tab-separated texts whose first line names the fields.
/// A row type lists its members in `Fields fields()`, and may offer `OnData()`, which runs once it is filled.
/// A malformed table is a `ResourceError`, and registers nothing.
class MgrTable {
public:
    static MgrTable& Instance(Engine& engine);
    explicit MgrTable(Engine& engine);

    std::optional<std::string> ReadTextAsset(std::string_view path) const { return resources_.text(path); }
    /// The same, and `error` says why there is none. A file larger than `maxBytes` is refused unread.
    std::optional<std::string> ReadTextAsset(std::string_view path, std::error_code& error,
                                             std::uintmax_t maxBytes) const {
        return resources_.text(path, error, maxBytes);
    }

    // Registering: the first table of a type stays.

    template <class T>
    void AddAssetTable(std::string_view path) {
        readTable(resources_, path, [this](std::string_view data) { AddTable<T>(data); });
    }
    template <class T>
    void AddTable(std::string_view data) {
        if (!lists_.contains(typeid(T))) SetTableList(ConvertDataToList<T>(data));
    }
    template <class T>
    void SetTableList(std::vector<T> list) {
        lists_[typeid(T)] = std::move(list);
    }
    template <class T>
    void AddRow(T row) {
        lists_.try_emplace(typeid(T), std::vector<T>());
        registered<T>()->push_back(std::move(row));
    }
    template <class T>
    void RemoveRow(const T& row) {
        if (auto* list = registered<T>()) {
            if (auto found = std::ranges::find(*list, row); found != list->end()) list->erase(found);
        }
    }

    // Looking up: fields are compared as text. A row stays where it is until its list is changed.

    template <class T>
    const std::vector<T>& GetList() {
        static const std::vector<T> none;
        const auto* list = registered<T>();
        return list ? *list : none;
    }
    template <class T>
    std::vector<const T*> GetList(std::string_view fieldName, const std::string& value) {
        return GetListByValues<T>(fieldName, {value});
    }
    template <class T>
    std::vector<const T*> GetListByFileds(const Texts& fields, const Texts& values) {
        return rowsWhere<T>([&](const T& row) { return CheckValuesInFields(row, fields, values); });
    }
    template <class T>
    std::vector<const T*> GetListByValues(std::string_view field, const Texts& values) {
        return rowsWhere<T>([&](const T& row) { return CheckValuesInField(row, field, values); });
    }

    /// The first such row, or null.
    template <class T>
    const T* GetValue(std::string_view fieldName, const std::string& value) {
        return first(GetList<T>(fieldName, value));
    }
    template <class T>
    const T* GetValueByFields(const Texts& fields, const Texts& values) {
        return first(GetListByFileds<T>(fields, values));
    }
    template <class T>
    const T* GetValueByValues(std::string_view field, const Texts& values) {
        return first(GetListByValues<T>(field, values));
    }

    template <class T>
    static bool CheckValuesInField(T item, std::string_view field, const Texts& values) {
        return hasAnyOf(item.fields(), field, values);
    }
    template <class T>
    static bool CheckValuesInFields(const T& item, const Texts& fields, const Texts& values) {
        return std::ranges::equal(fields, values, [&](const std::string& field, const std::string& value) {
            return CheckValuesInField(item, field, {value});
        });
    }

    // Converting

    template <class T>
    static std::vector<T> ConvertDataToList(std::string_view data) {
        const TabText text(data);
        std::vector<T> list;
        for (const TabText::Line& line : text.rows) {
            T& row = list.emplace_back();
            fill(row.fields(), text.header, line);
            if constexpr (requires { row.OnData(); }) row.OnData();
        }
        return list;
    }
    template <class T>
    static std::string ConvertListToData(std::vector<T> list) {
        std::string data = joinNames(T().fields()) + '\n';
        for (T& row : list) data += joinTexts(row.fields()) + (&row == &list.back() ? "" : "\n");
        return data;
    }

private:
    template <class T>
    std::vector<T>* registered() {
        const auto found = lists_.find(typeid(T));
        return found == lists_.end() ? nullptr : std::any_cast<std::vector<T>>(&found->second);
    }
    template <class T, class Test>
    std::vector<const T*> rowsWhere(Test test) {
        std::vector<const T*> rows;
        for (const T& row : GetList<T>()) {
            if (test(row)) rows.push_back(&row);
        }
        return rows;
    }
    template <class T>
    static const T* first(const std::vector<const T*>& rows) {
        return rows.empty() ? nullptr : rows.front();
    }

    static void fill(const Fields& fields, const TabText::Line& header, const TabText::Line& line);
    static bool hasAnyOf(const Fields& fields, std::string_view name, const Texts& values);
    static std::string joinNames(const Fields& fields);
    static std::string joinTexts(const Fields& fields);

    const Resources& resources_;
    std::map<std::type_index, std::any> lists_;
};

}  // namespace vantor::rundelLib
