// The two name helpers of TableStructure.
#include "db/TableStructure.h"

#include <algorithm>

void SetStructureName(TableStructure::Name& field, const juxString& text) {
    field.fill(0);
    const std::u16string_view view = text.View().substr(0, TableStructure::MaxNameLength);
    std::copy(view.begin(), view.end(), field.begin());
}

juxString GetStructureName(const TableStructure::Name& field) {
    const auto end = std::find(field.begin(), field.end(), char16_t{0});
    return juxString(std::u16string_view(field.data(), static_cast<size_t>(end - field.begin())));
}
