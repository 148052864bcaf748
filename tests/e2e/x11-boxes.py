#!/usr/bin/env python3
"""Lists the dialog windows shown on the display: the boxes a program puts up in windows of their
own (the system's message box among them), found by the window type they declare
(_NET_WM_WINDOW_TYPE_DIALOG), never by their name, whose encoding and fonts vary by machine.

One line per box, the newest last: WINDOW_ID X Y WIDTH HEIGHT (root coordinates).

Usage: x11-boxes.py
"""
import ctypes
import sys


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
        ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


IS_VIEWABLE = 2
XA_ATOM = 4


def main():
    if sys.argv[1:]:
        sys.exit("x11-boxes: unknown argument %s" % sys.argv[1])
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                     ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("x11-boxes: cannot open the display")
    root = x.XDefaultRootWindow(display)
    window_type = x.XInternAtom(display, b"_NET_WM_WINDOW_TYPE", 0)
    dialog = x.XInternAtom(display, b"_NET_WM_WINDOW_TYPE_DIALOG", 0)
    root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                        ctypes.byref(count)):
        sys.exit("x11-boxes: the windows of the display cannot be listed")
    # XQueryTree lists the children bottom to top: the box put up last comes last.
    windows = [children[i] for i in range(count.value)]
    if children:
        x.XFree(children)
    for window in windows:
        attributes = XWindowAttributes()
        if not x.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
            continue
        if attributes.map_state != IS_VIEWABLE:
            continue
        actual, fmt, items, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if x.XGetWindowProperty(display, window, window_type, 0, 16, 0, XA_ATOM, ctypes.byref(actual),
                                ctypes.byref(fmt), ctypes.byref(items), ctypes.byref(after), ctypes.byref(data)) != 0:
            continue
        types = []
        if data.value:
            if fmt.value == 32:
                atoms = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))
                types = [atoms[i] for i in range(items.value)]
            x.XFree(data)
        if dialog in types:
            print("%d %d %d %d %d" % (window, attributes.x, attributes.y, attributes.width, attributes.height))
    x.XCloseDisplay(display)


if __name__ == "__main__":
    main()
