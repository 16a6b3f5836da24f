#!/usr/bin/env python3
"""Fills working copies of spreadsheet templates and prints them through LibreOffice.

The terminal starts this helper once, with the Python that carries LibreOffice's UNO bridge, and
keeps it while it runs:

    spreadsheet_uno.py SOFFICE PROFILES

SOFFICE is the path of the LibreOffice program; PROFILES a folder of the helper's own, which holds
the private profiles of its LibreOffices and is removed when the helper ends. The helper reads
jobs on standard input, one JSON object a line, and answers each, in turn, with one JSON line on
standard output:

    {"ok": true}
    {"ok": false, "error": "RuntimeError: the workbook has no sheet named X"}

The terminal gives each job one time, a start of LibreOffice included, and ends the helper's whole
process group when it runs out: the background LibreOffice has no time limit of its own here.

Printing and PDF export run on one headless LibreOffice of the helper's own (private profile,
private pipe), kept running between jobs: started by the first job (or a "start" job), started
anew when it has died, and ended when standard input ends (the terminal has let go of the helper
or has ended, however it ended) or the helper receives SIGTERM, SIGHUP or SIGINT. Should a job
hang when standard input ends, the helper ends its LibreOffices by force after a while and
leaves. A preview needs a window, so it runs in a private visible LibreOffice started for it and
ended after it.

LibreOffice runs in the helper's process group: the terminal starts the helper as the leader of a
group of its own, and ending that group ends the helper with every LibreOffice it started.

A job:
    start     true: only start the background LibreOffice, so that the next job finds it running
    workbook  the working copy to open (never the template itself; it is not saved)
    cells     [{"row": 2, "col": 2, "text": "..."}], written in this order as texts
    pictures  [{"row": 7, "col": 2, "image": "/path/x.png"}], each fitted into its cell's
              merged area, keeping its proportions, centred and anchored to the cell
    sheet     the name of the sheet to fill and print (optional; the first sheet otherwise)
    copies    how many copies
    printer   a printer name: one print job per copy
    pdf       or a PDF path: one file holding one page per copy
    preview   or true: LibreOffice shows the sheet in its print preview, and the answer comes
              when the user leaves the preview or closes the window

Only the filled sheet is printed; other sheets are hidden first.
"""
import contextlib
import json
import os
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import uuid

import uno
from com.sun.star.awt import Point, Size
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

START_TIMEOUT_SECONDS = 90
END_TIMEOUT_SECONDS = 30
PICTURE_MARGIN = 100  # 1/100 mm around a picture inside its cell


def props(**values):
    out = []
    for name, value in values.items():
        p = PropertyValue()
        p.Name = name
        p.Value = value
        out.append(p)
    return tuple(out)


def _connect(pipe, process, limit):
    """The office's context once it accepts; limit: the seconds it may take, or None."""
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = None if limit is None else time.monotonic() + limit
    while True:
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except NoConnectException:
            if process.poll() is not None:
                raise RuntimeError("LibreOffice ended while starting (exit code %d)" % process.returncode)
            if deadline is not None and time.monotonic() > deadline:
                raise RuntimeError("LibreOffice did not start within %d seconds" % limit)
            time.sleep(0.1)


def _processes():
    """(pid, parent pid, process group) of every process that has not ended; empty where /proc
    is missing."""
    found = []
    with contextlib.suppress(OSError):
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % entry, "rb") as stat:
                    line = stat.read()
            except OSError:  # it ended meanwhile
                continue
            # "pid (name) state ppid pgrp ...": the name may hold blanks and parentheses.
            fields = line[line.rindex(b")") + 2:].split()
            if fields[0] not in (b"Z", b"X"):
                found.append((int(entry), int(fields[1]), int(fields[2])))
    return found


def _kill(pids):
    for pid in pids:
        with contextlib.suppress(ProcessLookupError, PermissionError):
            os.kill(pid, signal.SIGKILL)


def _descendants(root, processes):
    children = {}
    for pid, parent, _ in processes:
        children.setdefault(parent, []).append(pid)
    found, todo = [], [root]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def kill_tree(root):
    """Kills the process and every process it started (LibreOffice runs as a launcher and the
    office it starts)."""
    _kill(_descendants(root, _processes()) + [root])


def kill_leftovers():
    """Kills whatever this helper started that still runs: its children's trees and, where it
    leads its process group, every other member (an office whose launcher is gone)."""
    processes = _processes()
    me = os.getpid()
    leftovers = set(_descendants(me, processes))
    if os.name == "posix" and os.getpgrp() == me:
        leftovers.update(pid for pid, _, group in processes if group == me and pid != me)
    _kill(leftovers)


class Instance:
    """One private LibreOffice (own profile, own pipe); headless unless it has to show a
    window. Only a visible one, whose job the terminal waits for without a time limit, has a
    time limit for its start here."""

    def __init__(self, soffice, profiles, visible=False):
        self.profile = tempfile.mkdtemp(prefix="office-", dir=profiles)
        pipe = "terminal_" + uuid.uuid4().hex
        hidden = [] if visible else ["--headless", "--invisible"]
        self.desktop = None
        self.process = subprocess.Popen(
            [soffice] + hidden + ["--norestore", "--nologo", "--nodefault", "--nolockcheck",
             "-env:UserInstallation=" + uno.systemPathToFileUrl(self.profile), "--accept=pipe,name=%s;urp;" % pipe],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.context = _connect(pipe, self.process, START_TIMEOUT_SECONDS if visible else None)
            self.desktop = self.context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop",
                                                                                 self.context)
        except BaseException:
            self.end()
            raise

    def responds(self):
        if self.process.poll() is not None:
            return False
        try:
            self.desktop.getCurrentComponent()
            return True
        except Exception:  # the bridge went down with the office
            return False

    def end(self):
        if self.desktop is not None:
            try:
                self.desktop.terminate()
            except Exception:  # the bridge goes down with the office
                pass
        try:
            self.process.wait(timeout=END_TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            if os.name == "posix":
                kill_tree(self.process.pid)
            else:
                self.process.kill()
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


@contextlib.contextmanager
def private_office(soffice, profiles, visible=False):
    """A private LibreOffice for the length of the block."""
    instance = Instance(soffice, profiles, visible)
    try:
        yield instance.context, instance.desktop
    finally:
        instance.end()


class BackgroundOffice:
    """The headless LibreOffice kept between jobs."""

    def __init__(self, soffice, profiles):
        self.soffice = soffice
        self.profiles = profiles
        self.instance = None

    def ready(self):
        """The running office's context and desktop; a new office when none runs or it has died."""
        if self.instance is None or not self.instance.responds():
            self.end()
            # An office that died may have left a part of itself behind.
            kill_leftovers()
            self.instance = Instance(self.soffice, self.profiles)
        return self.instance.context, self.instance.desktop

    def end(self):
        if self.instance is not None:
            instance, self.instance = self.instance, None
            instance.end()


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


def fill_and_output(context, desktop, job, preview=False):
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


def run(office, job):
    if job.get("start"):
        office.ready()
    elif job.get("preview"):
        with private_office(office.soffice, office.profiles, visible=True) as (context, desktop):
            fill_and_output(context, desktop, job, preview=True)
    else:
        context, desktop = office.ready()
        fill_and_output(context, desktop, job)


def _read(requests, jobs, ended, profiles):
    """Hands the lines of standard input to the job loop. When the input ends while a job hangs,
    nobody waits for the job any more: its LibreOffice and the helper end by force."""
    for line in iter(requests.readline, b""):
        jobs.put(line)
    jobs.put(None)
    if not ended.wait(END_TIMEOUT_SECONDS):
        kill_leftovers()
        shutil.rmtree(profiles, ignore_errors=True)
        os._exit(1)


def serve(soffice, profiles, requests, answers):
    def say(message):
        answers.write((json.dumps(message) + "\n").encode("ascii"))
        answers.flush()

    office = BackgroundOffice(soffice, profiles)
    jobs = queue.Queue()
    ended = threading.Event()
    threading.Thread(target=_read, args=(requests, jobs, ended, profiles), daemon=True).start()
    try:
        while True:
            line = jobs.get()
            if line is None:
                break
            if not line.strip():
                continue
            try:
                run(office, json.loads(line.decode("utf-8")))
                say({"ok": True})
            except Exception as error:  # reported to the terminal, which shows it
                say({"ok": False, "error": "%s: %s" % (type(error).__name__, error)})
    finally:
        office.end()
        kill_leftovers()
        shutil.rmtree(profiles, ignore_errors=True)
        ended.set()


def _leave(signum, frame):
    raise SystemExit(0)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: spreadsheet_uno.py SOFFICE PROFILES\n")
        return 1
    for name in ("SIGTERM", "SIGHUP", "SIGINT"):
        if hasattr(signal, name):
            signal.signal(getattr(signal, name), _leave)
    serve(argv[1], argv[2], sys.stdin.buffer, sys.stdout.buffer)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
