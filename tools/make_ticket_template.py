#!/usr/bin/env python3
"""Builds the demo plant's process-move ticket template, served by the embedded update source.

    /usr/bin/python3 tools/make_ticket_template.py [OUTPUT.xls]

The default output is update-source/EXCEL/QRM_GongJung_JunPyo(Barcode).xls. Run it with the
Python that carries LibreOffice's UNO bridge (python3-uno on Debian).

The terminal writes B2 (car model), D2 (part number), B3 (product name), B4 (process / machine),
B5 (lot), D5 (good quantity), B6 (print date) and B7 (barcode text) and places the Code 39
picture in the barcode cell B7; B8 repeats the barcode text under the picture.
"""
import os
import shutil
import sys

import uno
from com.sun.star.table import BorderLine2

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "src", "platform"))
from spreadsheet_uno import office, props  # noqa: E402

DEFAULT_OUTPUT = os.path.join(ROOT, "update-source", "EXCEL", "QRM_GongJung_JunPyo(Barcode).xls")
FONT = "Noto Sans CJK KR"
LABEL_BACKGROUND = 0xE8E8E8

# Widths and heights in 1/100 mm.
COLUMN_WIDTHS = {"A": 3000, "B": 5600, "C": 3000, "D": 5600}
ROW_HEIGHTS = {1: 1700, 2: 1100, 3: 1100, 4: 1100, 5: 1100, 6: 1100, 7: 3000, 8: 800}

LABELS = {"A2": "차종", "C2": "품번", "A3": "품명", "A4": "공정/설비", "A5": "LOT NO", "C5": "수량",
          "A6": "발행일자", "A7": "바코드"}
MERGED = ["A1:D1", "B3:D3", "B4:D4", "B6:D6", "B7:D7", "B8:D8", "A7:A8"]

CENTER = 2  # com.sun.star.table.CellHoriJustify.CENTER
LEFT = 1
VCENTER = 2  # com.sun.star.table.CellVertJustify2.CENTER


def style(cell_range, size, bold=False, horizontal=LEFT):
    cell_range.CharFontName = FONT
    cell_range.CharFontNameAsian = FONT
    cell_range.CharHeight = size
    cell_range.CharHeightAsian = size
    weight = 150.0 if bold else 100.0
    cell_range.CharWeight = weight
    cell_range.CharWeightAsian = weight
    cell_range.HoriJustify = horizontal
    cell_range.VertJustify = VCENTER


def frame(cell_range):
    line = BorderLine2()
    line.OuterLineWidth = 26
    line.LineWidth = 26
    for side in ("TopBorder", "BottomBorder", "LeftBorder", "RightBorder"):
        setattr(cell_range, side, line)


def build(desktop, output):
    document = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, props(Hidden=True))
    try:
        sheet = document.Sheets.getByIndex(0)
        sheet.Name = "공정이동표"
        for letter, width in COLUMN_WIDTHS.items():
            sheet.Columns.getByName(letter).Width = width
        for row, height in ROW_HEIGHTS.items():
            sheet.Rows.getByIndex(row - 1).Height = height

        body = sheet.getCellRangeByName("A1:D8")
        style(body, 12)
        for row in range(2, 9):
            for col in "ABCD":
                frame(sheet.getCellRangeByName("%s%d" % (col, row)))
        for address in MERGED:
            sheet.getCellRangeByName(address).merge(True)

        title = sheet.getCellRangeByName("A1")
        title.setString("공정이동표")
        style(title, 22, bold=True, horizontal=CENTER)

        for address, text in LABELS.items():
            label = sheet.getCellRangeByName(address)
            label.setString(text)
            style(label, 12, bold=True, horizontal=CENTER)
            label.CellBackColor = LABEL_BACKGROUND

        for address in ("B2", "D2", "B3", "B4", "B5", "D5", "B6"):
            style(sheet.getCellRangeByName(address), 14, bold=True)
        # The barcode cell carries its text under the picture; B8 shows it to the eye.
        style(sheet.getCellRangeByName("B7"), 8, horizontal=CENTER)
        readable = sheet.getCellRangeByName("B8")
        readable.setFormula("=B7")
        style(readable, 11, horizontal=CENTER)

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

        save_xls(document, output)
    finally:
        document.close(True)


def save_xls(document, output):
    """Stores the workbook as an Excel 97 file; a failed store leaves no half-written file."""
    temporary = output + ".part"
    document.storeToURL(uno.systemPathToFileUrl(temporary), props(FilterName="MS Excel 97", Overwrite=True))
    shutil.move(temporary, output)


def run(build_template, default_output, argv):
    """Builds one template with a headless LibreOffice into argv[1] or the default output."""
    output = os.path.abspath(argv[1]) if len(argv) > 1 else default_output
    os.makedirs(os.path.dirname(output), exist_ok=True)
    soffice = shutil.which("soffice") or "/usr/lib/libreoffice/program/soffice"
    with office(soffice) as (_, desktop):
        build_template(desktop, output)
    print(output)
    return 0


if __name__ == "__main__":
    sys.exit(run(build, DEFAULT_OUTPUT, sys.argv))
