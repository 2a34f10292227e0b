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
