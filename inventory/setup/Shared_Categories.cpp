// The categories list: its layout, the list of one type and the add, edit, delete and picture commands.
#include "inventory/setup/Shared_Categories.h"

#include "core/Event.h"
#include "core/ImportGifImage.h"
#include "core/MakePictureFileName.h"
#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxColor.h"
#include "core/juxMessageBox.h"
#include "db/sql/juxIdentityKeys.h"
#include "inventory/setup/Shared_Category.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"

namespace {

// Shows the categories of one type in a grid and edits them through that grid. ShowForType stores
// the type, loads the list and runs the dialog; the button commands and a double click then lead
// to the add, edit, delete and picture methods. These work on the grid's current row: they set
// values by column name and call SaveChanges at once, so no separate save step is needed. LoadList
// has to run before them, since it opens the table and sets the filters that decide which rows
// they can reach.
constexpr const char16_t* kCategoriesTable = u"categories";
constexpr const char16_t* kNumberColumn = u"identitycategoryno";
constexpr const char16_t* kNameColumn = u"categoryname";
constexpr const char16_t* kPictureColumn = u"picturefilename";

// Add, edit and picture import all take the file name from here, so the row and the imported file
// agree for the same category name.
juxString PictureNameOf(const juxString& categoryName) {
    return MakePictureFileName(u"cat_", categoryName);
}

} // namespace

Shared_Categories::Shared_Categories() : m_title(u"Product Categories") {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_newButton, u"New", kNewCommand, u"add.gif", this);
    juxSetUpImageButton(m_editButton, u"Edit", kEditCommand, u"edit.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete", kDeleteCommand, u"delete.gif", this);
    m_pictureButton.SetText(juxString(u"Category Picture"));
    m_pictureButton.SetCommandId(kPictureCommand);
    m_pictureButton.SetActionHandler(this);
    // Only the name is displayed. The number, colours, flags and picture name are read and set by
    // column name on the same row.
    m_grid.AddColumn(kNameColumn, u"Category\nName", 200, 0, 0, juxTable::KindText, juxString(), 9, 0,
                     juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), 255);
    m_grid.SetMouseHandler(this);
}

Shared_Categories::~Shared_Categories() = default;

// The type must be stored before LoadList, which filters by it. The accepted mark is cleared here
// because Build does not do so, and the dialog object may be shown again.
int Shared_Categories::ShowForType(juxComponent* parent, juxString title, juxString categoryType) {
    m_title = title;
    m_grid.SetTitle(title);
    m_categoryType = categoryType;
    m_accepted = 0;
    LoadList();
    Show(parent);
    return m_accepted;
}

void Shared_Categories::Build(WindowEvent*) {
    SetSize(550, 420);
    SetTitle(m_title);
    SetCentered(1);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column = 0; column < 5; ++column) {
        pane->AddColumn(juxTablePanel::Fill);
    }
    pane->AddRow(juxTablePanel::Fill);
    pane->AddRow(30);
    pane->Add(&m_grid, 0, 0, 5, 1, -1);
    // The grid spans all five columns of row 0; the buttons fill row 1 from New in column 0 to
    // Close in column 4.
    int column = 0;
    for (juxButton* button : {&m_newButton, &m_editButton, &m_deleteButton, &m_pictureButton, &m_closeButton}) {
        pane->Add(button, column++, 1, 1, 1, -1);
    }
}

void Shared_Categories::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        m_accepted = 1;
        Close();
        break;
    case kCloseCommand:
        // Closes without touching m_accepted, so ShowForType answers 0.
        Close();
        break;
    case kNewCommand:
        AddCategory();
        break;
    case kEditCommand:
        EditCategory();
        break;
    case kDeleteCommand:
        DeleteCategory();
        break;
    case kPictureCommand:
        ChoosePicture();
        break;
    default:
        break;
    }
}

void Shared_Categories::HandleMouse(MouseEvent* event) {
    // A count above 1 is a double click or more; single clicks are ignored here. On an empty list
    // EditCategory shows the "no records" warning.
    if (event != nullptr && event->GetClickCount() > 1) {
        EditCategory();
    }
}

void Shared_Categories::LoadList() {
    // Pending changes are written first, while the rows they belong to are still the ones loaded.
    if (m_grid.IsChanged() != 0) {
        m_grid.SaveChanges();
    }
    // The list is loaded again after a delete, so the old filters are removed before the same two
    // are added.
    m_grid.ClearFilters();
    m_grid.AddFilter(u"categorytype", u"=", m_categoryType, 0, 0);
    // Deleted categories stay in the table with "N" and are only hidden here.
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kCategoriesTable, 1);
}

bool Shared_Categories::HasRows() {
    if (m_grid.GetRowCount() == 0) {
        ShowWarning(u"You have no existing records.", u"No records found");
        return false;
    }
    return true;
}

void Shared_Categories::AddCategory() {
    // The new row must carry the type the list is filtered by; with no type set the command does
    // nothing.
    if (m_categoryType.IsEmpty()) {
        return;
    }
    Shared_Category edit;
    edit.Show(this);
    if (edit.IsAccepted() == 0) {
        return;
    }
    const juxString name = edit.GetNameField().GetText();
    // Searches the loaded rows only, that is, active categories of this type. The same name under
    // another type, or on a deleted category, is not refused.
    if (m_grid.FindExactRow(kNameColumn, name, 1)) {
        ShowWarning(u"Category already exists", u"Warning");
        return;
    }
    // The number first: a row appended before a failed draw would stay in the grid and be written by
    // the next save as a category without a name or type.
    juxDatabase* database = g_theApp().GetDatabase();
    juxString number;
    if (database == nullptr || NextIdentityValue(*database, u"IDENTITYCATEGORYNO", number) != 1) {
        ShowWarning(u"Error adding a new record to the database", u"Error");
        return;
    }
    if (!m_grid.AppendRow(0)) {
        ShowWarning(u"Error adding category", u"Warning");
        return;
    }
    // The values go into the row just appended and reach the table together with the SaveChanges
    // at the end.
    m_grid.SetValue(kNumberColumn, number);
    m_grid.SetValue(u"categorytype", m_categoryType);
    m_grid.SetValue(kNameColumn, name);
    m_grid.SetValue(u"iconbkcolor", juxColor::ToString(edit.GetBackground()));
    m_grid.SetValue(u"iconfgcolor", juxColor::ToString(edit.GetTextColor()));
    m_grid.SetValue(u"categorydescription", juxString());
    m_grid.SetValue(kPictureColumn, PictureNameOf(name));
    m_grid.SaveChanges();
}

// Loads the current row into the edit dialog, and on acceptance writes the results back to the
// same row. The category number is not changed, so records that refer to it stay linked after a
// rename.
void Shared_Categories::EditCategory() {
    if (!HasRows()) {
        return;
    }
    juxString name;
    if (!m_grid.GetValue(kNameColumn, name)) {
        return;
    }
    juxString flag;
    juxString backgroundText;
    juxString textColorText;
    m_grid.GetValue(u"reportedseparately", flag);
    m_grid.GetValue(u"iconbkcolor", backgroundText);
    m_grid.GetValue(u"iconfgcolor", textColorText);
    Shared_Category edit;
    // The dialog's own default colours are the starting values; the stored colour texts are then
    // parsed into them.
    juxColor background = edit.GetBackground();
    juxColor textColor = edit.GetTextColor();
    juxColor::FromString(backgroundText, background);
    juxColor::FromString(textColorText, textColor);
    // Has to come before Show, because the dialog passes its colours to the preview while it is
    // being built.
    edit.SetColors(background, textColor);
    edit.GetNameField().SetText(name);
    edit.GetReportSeparatelyBox().SetChecked(RecordFlag(flag));
    edit.Show(this);
    if (edit.IsAccepted() == 0) {
        return;
    }
    const juxString newName = edit.GetNameField().GetText();
    m_grid.SetValue(kNameColumn, newName);
    m_grid.SetValue(u"iconbkcolor", juxColor::ToString(edit.GetBackground()));
    m_grid.SetValue(u"iconfgcolor", juxColor::ToString(edit.GetTextColor()));
    m_grid.SetValue(u"reportedseparately", edit.GetReportSeparatelyBox().IsChecked() != 0 ? u"Y" : u"N");
    m_grid.SetValue(kPictureColumn, PictureNameOf(newName));
    m_grid.SaveChanges();
}

void Shared_Categories::DeleteCategory() {
    if (!HasRows()) {
        return;
    }
    if (AskQuestion(u"Are you sure you wish to delete the selected category?", u"Confirm Deletion",
                    kQuestionYesNo) != kAnswerYes) {
        return;
    }
    juxString active;
    // Stops without a write when the row's state cannot be read or the category is already marked
    // deleted.
    if (!m_grid.GetValue(u"isActive", active) || active == u"N") {
        return;
    }
    m_grid.SetValue(u"isActive", u"N");
    // The reload makes the row disappear through the isActive filter. If the save fails, the list
    // is left as it is.
    if (m_grid.SaveChanges()) {
        LoadList();
    }
}

void Shared_Categories::ChoosePicture() {
    if (!HasRows()) {
        return;
    }
    // The number itself is not used further; reading it only makes sure that there is a current
    // row to work on.
    juxString number;
    if (!m_grid.GetValue(kNumberColumn, number)) {
        return;
    }
    juxString name;
    m_grid.GetValue(kNameColumn, name);
    // One name serves both as the target of the import and as the value stored in the row.
    const juxString pictureName = PictureNameOf(name);
    ImportGifImage(GetHandle(), pictureName);
    m_grid.SetValue(kPictureColumn, pictureName);
    m_grid.SaveChanges();
}
