#!/usr/bin/python3
"""A folder that stops answering, as a network share does when its server
goes away: the folder itself is there, but creating, opening, writing or
renaming a file in it waits until the folder is unmounted.

  hanging_folder.py MOUNTPOINT

Runs in the foreground; unmount with fusermount -u -z MOUNTPOINT.
"""
import errno
import stat
import sys
import threading
import time

from fusepy import FUSE, FuseOSError, Operations

NEVER = threading.Event()


class Hanging(Operations):
    def getattr(self, path, fh=None):
        if path == "/":
            now = time.time()
            return {"st_mode": stat.S_IFDIR | 0o777, "st_nlink": 2, "st_atime": now, "st_mtime": now, "st_ctime": now}
        raise FuseOSError(errno.ENOENT)

    def readdir(self, path, fh):
        NEVER.wait()

    def _hang(self, *args):
        NEVER.wait()
        raise FuseOSError(errno.EIO)

    create = open = write = rename = unlink = mkdir = _hang


FUSE(Hanging(), sys.argv[1], foreground=True, nothreads=False)
