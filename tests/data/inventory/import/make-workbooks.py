# Writes the workbook fixtures of the import dialog's tests with python3-xlwt (a writer independent of
# ours). Run with the system python: /usr/bin/python3 make-workbooks.py
import datetime
import xlwt

def prices(name):
    book = xlwt.Workbook(encoding='utf-8')
    sheet = book.add_sheet('Sheet1')
    for column, value in enumerate(['SKU', 'COUNT', 'PRICE', 'CODE', 'DATE']):
        sheet.write(0, column, value)
    sheet.write(1, 0, 12345678905)   # a number cell (too large for an RK integer)
    sheet.write(1, 1, 42)            # an RK integer cell
    sheet.write(1, 2, 2.5)           # a number cell
    sheet.write(1, 3, '012345')      # text keeps its leading zero
    sheet.write(1, 4, datetime.date(2024, 3, 5), xlwt.easyxf(num_format_str='YYYY-MM-DD'))
    book.save(name)

prices('prices.XLS')

book = xlwt.Workbook(encoding='utf-8')
book.add_sheet('Prices').write(0, 0, 'not on Sheet1')
book.save('no-sheet1.xls')

book = xlwt.Workbook(encoding='utf-8')
book.add_sheet('Sheet1')
book.save('no-cells.xls')

# Customers as a spreadsheet program keeps a .csv it opened: the header line as text, ZIP codes and
# balances as number cells, a date as a date cell.
book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet('Sheet1')
customers = [
    ['FIRST NAME', 'LAST NAME', 'ADDRESS', 'CITY', 'STATE', 'ZIPCODE', 'DATE OF BIRTH', 'BALANCE'],
    ['Ann', 'Lee', '1 Elm St', 'Tulsa', 'OK', 74101, datetime.date(1970, 4, 12), 12.5],
    ['Bob', 'Ray', '2 Oak St', 'Tulsa', 'OK', 74102, None, 0],
]
for row, values in enumerate(customers):
    for column, value in enumerate(values):
        if isinstance(value, datetime.date):
            sheet.write(row, column, value, xlwt.easyxf(num_format_str='M/D/YYYY'))
        elif value is not None:
            sheet.write(row, column, value)
book.save('customers-header.xls')
