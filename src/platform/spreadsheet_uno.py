#!/usr/bin/env python3
"""Fills a working copy of a spreadsheet template and prints it through LibreOffice.

The terminal's spreadsheet stand-in writes a job file and runs this helper with the Python
that carries LibreOffice's UNO bridge:

    spreadsheet_uno.py JOB.json

JOB.json:
    soffice   path of the LibreOffice program
    workbook  the working copy to open (never the template itself; it is not saved)
    cells     [{"row": 2, "col": 2, "text": "..."}], written in this order as texts
    pictures  [{"row": 7, "col": 2, "image": "/path/x.png"}], each fitted into its cell's
              merged area, keeping its proportions, centred and anchored to the cell
    sheet     the name of the sheet to fill and print (optional; the first sheet otherwise)
    copies    how many copies
    printer   a printer name: one print job per copy
    pdf       or a PDF path: one file holding one page per copy
    preview   or true: LibreOffice shows the sheet in its print preview, and the helper returns
              when the user leaves the preview or closes the window

Only the filled sheet is printed; other sheets are hidden first. Exit code 0 on success;
otherwise the reason on standard error and exit code 1.
"""
import contextlib
import json
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

import uno
from com.sun.star.awt import Point, Size
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

START_TIMEOUT_SECONDS = 90
PICTURE_MARGIN = 100  # 1/100 mm around a picture inside its cell


def props(**values):
    out = []
    for name, value in values.items():
        p = PropertyValue()
        p.Name = name
        p.Value = value
        out.append(p)
    return tuple(out)


def _connect(pipe, process):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + START_TIMEOUT_SECONDS
    while True:
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except NoConnectException:
            if process.poll() is not None:
                raise RuntimeError("LibreOffice ended while starting (exit code %d)" % process.returncode)
            if time.monotonic() > deadline:
                raise RuntimeError("LibreOffice did not start within %d seconds" % START_TIMEOUT_SECONDS)
            time.sleep(0.2)


@contextlib.contextmanager
def office(soffice, visible=False):
    """A private LibreOffice (own profile, own pipe) for the length of the block; headless unless
    it has to show a window."""
    profile = tempfile.mkdtemp(prefix="terminal-office-")
    pipe = "terminal_" + uuid.uuid4().hex
    hidden = [] if visible else ["--headless", "--invisible"]
    process = subprocess.Popen(
        [soffice] + hidden + ["--norestore", "--nologo", "--nodefault", "--nolockcheck",
         "-env:UserInstallation=" + uno.systemPathToFileUrl(profile), "--accept=pipe,name=%s;urp;" % pipe],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop = None
    try:
        context = _connect(pipe, process)
        desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        yield context, desktop
    finally:
        if desktop is not None:
            try:
                desktop.terminate()
            except Exception:  # the bridge goes down with the office
                pass
        try:
            process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(profile, ignore_errors=True)


def _merged_area(sheet, cell):
    cursor = sheet.createCursorByRange(cell)
    cursor.collapseToMergedArea()
    return cursor.Position, cursor.Size


def place_picture(context, document, sheet, row, col, image):
    cell = sheet.getCellByPosition(col - 1, row - 1)
    position, size = _merged_area(sheet, cell)
    provider = context.ServiceManager.createInstanceWithContext("com.sun.star.graphic.GraphicProvider", context)
    graphic = provider.queryGraphic(props(URL=uno.systemPathToFileUrl(image)))
    if graphic is None:
        raise RuntimeError("cannot read the picture %s" % image)
    pixels = graphic.SizePixel
    ratio = pixels.Width / pixels.Height
    width = max(size.Width - 2 * PICTURE_MARGIN, 1)
    height = max(size.Height - 2 * PICTURE_MARGIN, 1)
    if width / height > ratio:
        width = height * ratio
    else:
        height = width / ratio
    shape = document.createInstance("com.sun.star.drawing.GraphicObjectShape")
    shape.Graphic = graphic
    sheet.DrawPage.add(shape)
    shape.setSize(Size(int(width), int(height)))
    shape.setPosition(Point(int(position.X + (size.Width - width) / 2), int(position.Y + (size.Height - height) / 2)))
    shape.Anchor = cell


def _export_pdf(document, sheet, copies, path):
    # One page per copy: the filled sheet is copied behind itself, drawings included.
    sheets = document.Sheets
    for n in range(1, copies):
        sheets.copyByName(sheet.Name, "%s (%d)" % (sheet.Name, n + 1), n)
    filter_data = uno.Any("[]com.sun.star.beans.PropertyValue",
                          props(UseLosslessCompression=True, ReduceImageResolution=False))
    document.storeToURL(uno.systemPathToFileUrl(path), props(FilterName="calc_pdf_Export", FilterData=filter_data))


def _print(document, copies, printer):
    document.setPrinter(props(Name=printer))
    for _ in range(copies):
        document.print(props(Wait=True))


def _select_sheet(document, name):
    """The sheet to fill and print, made the active one; every other sheet is hidden."""
    sheets = document.Sheets
    if name is None:
        sheet = sheets.getByIndex(0)
    elif sheets.hasByName(name):
        sheet = sheets.getByName(name)
    else:
        raise RuntimeError("the workbook has no sheet named %s" % name)
    sheet.IsVisible = True
    document.CurrentController.setActiveSheet(sheet)
    for index in range(sheets.Count):
        other = sheets.getByIndex(index)
        if other.Name != sheet.Name:
            other.IsVisible = False
    return sheet


def _view(frame):
    """What the frame shows: "sheet", "preview", or "closed" once the user closed the window."""
    try:
        controller = frame.getController()
    except Exception:  # the frame went with its window
        return "closed"
    if controller is None:
        return "closed"
    return "sheet" if controller.supportsService("com.sun.star.sheet.SpreadsheetView") else "preview"


def _preview(context, document):
    frame = document.CurrentController.getFrame()
    dispatcher = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", context)
    dispatcher.executeDispatch(frame, ".uno:PrintPreview", "", 0, ())
    # The view turns into the preview shortly after the request; then the user takes their time.
    deadline = time.monotonic() + START_TIMEOUT_SECONDS
    while _view(frame) == "sheet" and time.monotonic() < deadline:
        time.sleep(0.1)
    while _view(frame) == "preview":
        time.sleep(0.3)


def run(job):
    preview = bool(job.get("preview"))
    with office(job["soffice"], visible=preview) as (context, desktop):
        url = uno.systemPathToFileUrl(job["workbook"])
        document = desktop.loadComponentFromURL(url, "_blank", 0, props(Hidden=not preview))
        if document is None:
            raise RuntimeError("cannot open %s%s" % (job["workbook"], " on screen" if preview else ""))
        try:
            sheet = _select_sheet(document, job.get("sheet"))
            for cell in job.get("cells", []):
                sheet.getCellByPosition(cell["col"] - 1, cell["row"] - 1).setString(cell["text"])
            for picture in job.get("pictures", []):
                place_picture(context, document, sheet, picture["row"], picture["col"], picture["image"])
            document.calculateAll()
            copies = int(job.get("copies", 1))
            if preview:
                _preview(context, document)
            elif copies > 0:
                if job.get("pdf"):
                    _export_pdf(document, sheet, copies, job["pdf"])
                else:
                    _print(document, copies, job["printer"])
        finally:
            try:
                document.close(True)
            except Exception:  # the user closed the window already
                pass


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: spreadsheet_uno.py JOB.json\n")
        return 1
    try:
        with open(argv[1], encoding="utf-8") as f:
            job = json.load(f)
        run(job)
    except Exception as error:  # reported to the terminal, which shows it
        sys.stderr.write("%s: %s\n" % (type(error).__name__, error))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
