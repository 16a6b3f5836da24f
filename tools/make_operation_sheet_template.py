#!/usr/bin/env python3
"""Builds the demo plant's process-move sheet template, served by the embedded update source.

    /usr/bin/python3 tools/make_operation_sheet_template.py [OUTPUT.xls]

The default output is update-source/EXCEL/모라금속_공정이동표(입고).xls. Run it with the Python
that carries LibreOffice's UNO bridge (python3-uno on Debian).

The workbook opens on a sheet of notes; the terminal fills the sheet "공정이동표": A1 (title with
the process name), B2 (product name), B3 (car model), B4 (good quantity), B5 (worker), B6 (date),
B7 (lot and product between asterisks) and B8 (lot).
"""
import os
import sys

from make_ticket_template import CENTER, LABEL_BACKGROUND, ROOT, frame, props, run, save_xls, style

DEFAULT_OUTPUT = os.path.join(ROOT, "update-source", "EXCEL", "모라금속_공정이동표(입고).xls")
SHEET = "공정이동표"
NOTES = "안내"

# Widths and heights in 1/100 mm.
COLUMN_WIDTHS = {"A": 3400, "B": 6000, "C": 3000, "D": 3000}
ROW_HEIGHTS = {1: 1700, 2: 1100, 3: 1100, 4: 1100, 5: 1100, 6: 1100, 7: 1500, 8: 1100}

LABELS = {"A2": "품명", "A3": "차종", "A4": "수량", "A5": "작업자", "A6": "일자", "A7": "바코드", "A8": "LOT NO"}
MERGED = ["A1:D1"] + ["B%d:D%d" % (row, row) for row in range(2, 9)]


def build_notes(sheet):
    sheet.Name = NOTES
    note = sheet.getCellRangeByName("A1")
    note.setString("공정이동표 발행 양식입니다. 발행 내용은 '%s' 시트에 기록됩니다." % SHEET)
    style(note, 11)


def build_sheet(document, sheet):
    sheet.Name = SHEET
    for letter, width in COLUMN_WIDTHS.items():
        sheet.Columns.getByName(letter).Width = width
    for row, height in ROW_HEIGHTS.items():
        sheet.Rows.getByIndex(row - 1).Height = height

    style(sheet.getCellRangeByName("A1:D8"), 14, bold=True)
    for row in range(2, 9):
        for col in "ABCD":
            frame(sheet.getCellRangeByName("%s%d" % (col, row)))
    for address in MERGED:
        sheet.getCellRangeByName(address).merge(True)

    title = sheet.getCellRangeByName("A1")
    title.setString("공정이동표")
    style(title, 20, bold=True, horizontal=CENTER)
    for address, text in LABELS.items():
        label = sheet.getCellRangeByName(address)
        label.setString(text)
        style(label, 12, bold=True, horizontal=CENTER)
        label.CellBackColor = LABEL_BACKGROUND

    sheet.setPrintAreas((sheet.getCellRangeByName("A1:D8").RangeAddress,))
    page = document.StyleFamilies.getByName("PageStyles").getByName(sheet.PageStyle)
    page.Width = 21000
    page.Height = 29700
    page.IsLandscape = False
    page.LeftMargin = page.RightMargin = 1500
    page.TopMargin = page.BottomMargin = 1500
    page.HeaderIsOn = False
    page.FooterIsOn = False
    page.CenterHorizontally = True
    page.ScaleToPagesX = 1
    page.ScaleToPagesY = 1


def build(desktop, output):
    document = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, props(Hidden=True))
    try:
        sheets = document.Sheets
        build_notes(sheets.getByIndex(0))
        sheets.insertNewByName(SHEET, 1)
        build_sheet(document, sheets.getByName(SHEET))
        save_xls(document, output)
    finally:
        document.close(True)


if __name__ == "__main__":
    sys.exit(run(build, DEFAULT_OUTPUT, sys.argv))
