// The database factory of the application object and the registration of the database slots.
#include "db/sql/juxDatabaseFactory.h"

#include "db/juxApplicationDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDatabaseExport.h"
#include "db/sql/juxDbSQL.h"

#include <memory>

namespace {

// One deleter serves both concrete classes: juxDbSQL's destructor overrides the base's, so
// deleting through a juxDatabase pointer also runs the derived clean-up with its disconnect.
void DeleteDatabase(juxDatabase* database) {
    std::default_delete<juxDatabase>()(database);
}

} // namespace

juxDatabaseOwner juxCreateDatabase(const juxDatabaseRequest& request) {
    if (request.sql) {
        auto database = std::make_unique<juxDbSQL>();
        database->SetDatabaseType(request.sqlDialect);
        // release() hands the object to the owner, whose deleter then destroys it.
        return juxDatabaseOwner(database.release(), &DeleteDatabase);
    }
    auto database = std::make_unique<juxDb>();
    database->SetSettingsPath(request.settingsPath);
    return juxDatabaseOwner(database.release(), &DeleteDatabase);
}

void juxRegisterDatabaseFactory() {
    juxApplication::SetDatabaseFactory(&juxCreateDatabase);
    juxApplication::SetDatabaseCopier([](juxDatabase& source, juxDatabase& target) {
        juxDatabaseExport exporter(source);
        return exporter.ExportDatabase(target);
    });
    juxApplication::SetGeneralSetupReader(&ReadGeneralSetupRow);
    // The path is asked for at each setting read instead of being stored here, so a path that
    // changes later is followed without registering again.
    juxDbSQL::SetSettingsPathProvider([] { return g_theApp().GetSettingsPath(); });
}
