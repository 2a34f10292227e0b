// Start-up connection, the backup command and the general setup row.
#include "db/juxApplicationDatabase.h"

#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxDriveChooser.h"
#include "core/juxFile.h"
#include "core/juxMessageBox.h"
#include "db/juxDb.h"

#include <cstdint>

namespace {

// The text columns of the row in the order they are read, each with its field.
struct TextColumn {
    const char16_t* column;
    juxString GeneralSetupInfo::*field;
};

struct FlagColumn {
    const char16_t* column;
    int32_t GeneralSetupInfo::*field;
};

constexpr TextColumn kHourColumns[] = {
    {u"starthour", &GeneralSetupInfo::starthour},
    {u"startminute", &GeneralSetupInfo::startminute},
    {u"endhour", &GeneralSetupInfo::endhour},
    {u"endminute", &GeneralSetupInfo::endminute},
    {u"starthourTuesday", &GeneralSetupInfo::starthourTuesday},
    {u"startminuteTuesday", &GeneralSetupInfo::startminuteTuesday},
    {u"endhourTuesday", &GeneralSetupInfo::endhourTuesday},
    {u"endminuteTuesday", &GeneralSetupInfo::endminuteTuesday},
    {u"starthourWednesday", &GeneralSetupInfo::starthourWednesday},
    {u"startminuteWednesday", &GeneralSetupInfo::startminuteWednesday},
    {u"endhourWednesday", &GeneralSetupInfo::endhourWednesday},
    {u"endminuteWednesday", &GeneralSetupInfo::endminuteWednesday},
    {u"starthourThursday", &GeneralSetupInfo::starthourThursday},
    {u"startminuteThursday", &GeneralSetupInfo::startminuteThursday},
    {u"endhourThursday", &GeneralSetupInfo::endhourThursday},
    {u"endminuteThursday", &GeneralSetupInfo::endminuteThursday},
    {u"starthourFriday", &GeneralSetupInfo::starthourFriday},
    {u"startminuteFriday", &GeneralSetupInfo::startminuteFriday},
    {u"endhourFriday", &GeneralSetupInfo::endhourFriday},
    {u"endminuteFriday", &GeneralSetupInfo::endminuteFriday},
    {u"starthourSaturday", &GeneralSetupInfo::starthourSaturday},
    {u"startminuteSaturday", &GeneralSetupInfo::startminuteSaturday},
    {u"endhourSaturday", &GeneralSetupInfo::endhourSaturday},
    {u"endminuteSaturday", &GeneralSetupInfo::endminuteSaturday},
    {u"starthourSunday", &GeneralSetupInfo::starthourSunday},
    {u"startminuteSunday", &GeneralSetupInfo::startminuteSunday},
    {u"endhourSunday", &GeneralSetupInfo::endhourSunday},
    {u"endminuteSunday", &GeneralSetupInfo::endminuteSunday},
};

constexpr FlagColumn kInvoiceFlags[] = {
    {u"printsmallreceipts", &GeneralSetupInfo::printsmallreceipts},
    {u"autoshipinvoices", &GeneralSetupInfo::autoshipinvoices},
};

constexpr TextColumn kMiddleTexts[] = {
    {u"invoicenote", &GeneralSetupInfo::invoicenote},
    {u"appointmentincrement", &GeneralSetupInfo::appointmentincrement},
    {u"dateformatpart1", &GeneralSetupInfo::dateformatpart1},
    {u"dateformatpart2", &GeneralSetupInfo::dateformatpart2},
    {u"dateformatpart3", &GeneralSetupInfo::dateformatpart3},
    {u"telephoneformat", &GeneralSetupInfo::telephoneformat},
    {u"currencyname", &GeneralSetupInfo::currencyname},
    {u"currencysymbol", &GeneralSetupInfo::currencysymbol},
    {u"weeksPerSchedule", &GeneralSetupInfo::weeksPerSchedule},
};

constexpr FlagColumn kOptionFlags[] = {
    {u"useStandardDialogs", &GeneralSetupInfo::useStandardDialogs},
    {u"allowpaymentdeletion", &GeneralSetupInfo::allowpaymentdeletion},
    {u"employeePasswordRequired", &GeneralSetupInfo::employeePasswordRequired},
};

constexpr TextColumn kMarginTexts[] = {
    {u"printerMarginsLeft", &GeneralSetupInfo::printerMarginsLeft},
    {u"printerMarginsTop", &GeneralSetupInfo::printerMarginsTop},
    {u"printerMarginsRight", &GeneralSetupInfo::printerMarginsRight},
    {u"printerMarginsBottom", &GeneralSetupInfo::printerMarginsBottom},
    {u"creditcardFeePercent", &GeneralSetupInfo::creditcardFeePercent},
};

constexpr FlagColumn kFeeFlags[] = {
    {u"creditcardApplyeFee", &GeneralSetupInfo::creditcardApplyeFee},
};

template <size_t N>
void ReadTexts(juxDatabase& database, uint32_t id, const TextColumn (&columns)[N], GeneralSetupInfo& row) {
    for (const TextColumn& column : columns) {
        juxString value;
        database.RecordsetGetFieldValue(id, column.column, value);
        row.*column.field = value;
    }
}

template <size_t N>
void ReadFlags(juxDatabase& database, uint32_t id, const FlagColumn (&columns)[N], GeneralSetupInfo& row) {
    for (const FlagColumn& column : columns) {
        juxString value;
        database.RecordsetGetFieldValue(id, column.column, value);
        row.*column.field = RecordFlag(value);
    }
}

} // namespace

int ConnectApplicationDatabase(juxDatabase* database, const juxString& settingsPath) {
    if (!database) {
        return 0;
    }
    juxConnectionSettings settings;
    juxApplication::ReadConnectionSettings(settingsPath, settings);
    // Without a settings file nothing names the record-file database: it is the one at its default
    // place, never a file named ".jdb" in whatever folder the program was started from.
    if (settings.connectionString.IsEmpty() && settings.sqlDb == 0) {
        settings.connectionString = juxFile::GetProgramsDrive() + juxApplication::ApplicationFolderName + u"/" +
                                    juxApplication::DefaultDatabaseFileName;
    }
    if (database->OpenDatabase(settings.connectionString, settings.serverAddress,
                               settings.serverPort.ToLong(), settings.userName, settings.password)) {
        return 1;
    }
    juxString error;
    database->GetLastErrorText(error);
    // A file that another copy of the program holds is not misconfigured: the settings are right.
    if (const auto* local = dynamic_cast<const juxDb*>(database);
        local != nullptr && juxFile::IsHeldByAnotherOpener(local->GetDataFilePath())) {
        juxShowWarning(0, error + kDatabaseInUseLine, u"Connection Error");
        return 0;
    }
    ShowConnectionError(error, settingsPath);
    return 0;
}

void ShowConnectionError(const juxString& error, const juxString& settingsPath) {
    juxShowWarning(0,
                   error + u"\nMake sure the application settings file " + settingsPath +
                       u" is configured with the correct database path/name",
                   u"Connection Error");
}

void BackupDatabaseToFolder(juxDatabase* database) {
    if (!database) {
        return;
    }
    juxString drive;
    if (juxGetDrive(0, drive, juxString()) == 1) {
        database->BackupDatabase(drive);
    }
}

int ReadGeneralSetupRow(juxDatabase& database, GeneralSetupInfo& row) {
    uint32_t id = 0;
    if (!database.CreateRecordset(id)) {
        return 0;
    }
    int result = 0;
    if (database.RecordsetOpen(id, kGeneralSetupTable) && database.RecordsetMoveFirst(id)) {
        ReadTexts(database, id, kHourColumns, row);
        ReadFlags(database, id, kInvoiceFlags, row);
        ReadTexts(database, id, kMiddleTexts, row);
        ReadFlags(database, id, kOptionFlags, row);
        ReadTexts(database, id, kMarginTexts, row);
        ReadFlags(database, id, kFeeFlags, row);
        result = 1;
    }
    database.RecordsetClose(id);
    return result;
}
