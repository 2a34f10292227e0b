#include "db/juxRecordsetInfo.h"

juxRecordsetInfo::juxRecordsetInfo() : rowFile(std::make_unique<juxRowFile>()) {}

juxRecordsetInfo* FindRecordset(const juxRecordsetList& recordsets, uint32_t id) {
    for (const auto& recordset : recordsets) {
        if (recordset && recordset->id == id) {
            return recordset.get();
        }
    }
    return nullptr;
}
