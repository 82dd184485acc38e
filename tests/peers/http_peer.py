#!/usr/bin/env python3
"""Loopback HTTP peer for the network tests.

Plays a camera's signed measurement interface ("/api/v1/measure/..."), the
update server ("/qz/package/pc/update"), the cloud gallery ("/qz/...",
"/files/download"), the standalone gallery server ("/v1/user/...",
"/v1/gallery/...") and a package store ("/packages/<name>", files from
--files). Listens on 127.0.0.1 on a free port (or --port) and prints "PORT <n>"
once it accepts connections. Exits when its standard input closes.

Also the live camera library's signed commands (setFocus, setPaletteId,
setRtspServerEnable, setRtspStreamMode, shutter: form field sent, JSON text
signed) and getters (their "message" from state["live"][<operation name>]).
Successful camera replies carry "retcode" "0"; getDeviceInfo answers
state "device_name" and the members of state "device_info".

The camera's older query protocol: "GET ?<name>=<value>" with no path.
"get_gps" answers "OK&get_gps=" and the Base64 of state "gps" (eleven
little-endian int32), "set_focus" exactly "OK", "set_shutter"
"OK&set_shutter=<value>", "set_reconnect_rtsp" exactly
"OK&set_reconnect_rtsp="; other names HTTP 404. Their fault path is
"?<name>" (or "*").

Control requests (never recorded), all JSON:
  POST /_peer/reset            back to the initial state, log and faults cleared
  GET  /_peer/requests         every request received since the last reset
  POST /_peer/fault            {"path": p, "mode": m}; p "*" for every path
  POST /_peer/canned           {"path": p, "status", "body", "content_type"}:
                               the next request to p gets exactly this reply
  POST /_peer/state            {"key": value, ...} replaces parts of the state

Standalone gallery (form posts, JSON replies with "success" 1 or 0): the
login checks "password" against the MD5 digest of the account's password in
state "gallery_accounts" and "type" 1, and hands out a token; "checkcode" and
"mailverificationcode" issue state "gallery_code" to a known phone or e-mail
account; the two retrievals take that code and set the new password. The
lists need a token and answer "rows" by "start" and "limit": state
"gallery_device_count" generated devices (device i: mac_address
"02:00:00:00:<i/256>:<i%256>" in upper-case hex, bucket_name "gallery-<i>" in
three digits, last_operate_time 1700000000000 + i, last_login_time
1600000000000 + i), and "gallery_file_count" files of a known device (file i:
"<mac without colons>_<i>.jpg" with i in four digits, storage_type "oss",
mark "m<i>"). A page with "start" at or above state "gallery_fail_from"
answers HTTP 500. State "gallery_pages" plays a hostile server on the device
list: "endless" answers every page full (devices start to start + limit - 1),
"repeat" always the first page, "fat" like "endless" with 100 KB bucket
names; state "gallery_page_delay" (seconds) delays each list page.

Cloud folders and files: with state "cloud_strict" true the gallery keeps
its folders and files like the real server: "/qz/node/add" refuses a name
already used under the same parent (msg_code 1005) and puts the folder under
its parent, deletes and moves change the state, and "/qz/file/listByNode"
answers only the files of "deviceType" (when not empty) and, given "page" and
"rows", only that page (pages from 1). Without it the legacy answers stay.

Cloud ledgers and tasks: with state "cloud_lists_strict" true, "/qz/stand/list"
and "/qz/task/list" keep only the records whose "name" / "taskName" contains the
key and, given "startTime" and "endTime", whose "date" / "taskTime" t has
startTime <= t < endTime; "total" counts them and "rows" holds page "page" of
"rows" records (pages from 1). The deletes remove the record with that
"standingId" / "taskId".

Fault modes: "slow" (no reply for a long time), "nonjson" (an HTML page with
status 200), "bad_json" (a cut JSON text with status 200), "http404",
"retcode7" (a camera refusal with "retcode" 7), "no_retcode" (a camera reply
with "retmsg" and "message" but no "retcode"), "wrong_message" (the service's refusal), "missing_data" (success
without the data member), "http500", "short" (a body shorter than its
Content-Length), "stall" (half the body, one more byte, then nothing).

Hostile modes (any path; the answer the path would give, delivered badly):
"redirect" (status 302 with a Location, the usual body), "oversized" (the
usual JSON answer padded past 16 MiB), "huge" (3 GiB announced by
Content-Length and sent until the client leaves), "gzip_bomb" (Content-Encoding
gzip: about 1.5 MB that inflate to a 1.5 GiB JSON answer), "large" (a body of
state "large_size" bytes, default 200 MiB, streamed; on "/files/download" only),
"endless" (status 200 without Content-Length, random bytes until the client
leaves), "lying" (a Content-Length of state "lying_size" bytes, default 1024,
and random bytes beyond it until the client leaves).
"""

import argparse
import base64
import copy
import hashlib
import json
import os
import secrets
import struct
import sys
import threading
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

SEPARATOR = "\\n"  # backslash and n, as the client joins the canonical text
ALGORITHM = "QZ-Algorithm-Sha256"
SLOW_SECONDS = 20.0
OVERSIZED_PADDING = 17 * 1024 * 1024
HUGE_BYTES = 3 * 1024 * 1024 * 1024
BOMB_BYTES = 1536 * 1024 * 1024
LARGE_DEFAULT = 200 * 1024 * 1024
CHUNK = 1024 * 1024

# The newer protocol of the live camera library: commands and their form fields, and the
# getters whose "message" comes from state["live"][<name>] (set through /_peer/state).
LIVE_COMMANDS = {"setFocus": "focus_action", "setPaletteId": "palette_id",
                 "setRtspServerEnable": "enable_server", "setRtspStreamMode": "stream_mode",
                 "shutter": "shutter_mode"}
LIVE_GETTERS = ("getBaseMeasureParam", "getGpsInfo", "getPaletteId", "getRtspConfigInfo",
                "getAtmosphericTransmittance", "getOpticalTransmittance",
                "getModuleMeasureParam", "getTCOREConfig")

shutdown = threading.Event()
lock = threading.Lock()

INITIAL_STATE = {
    "device_name": "QN-YR507",
    "device_info": {},
    "gps": [1, 0, 31, 12, 30, 1, 121, 28, 15, 0, 42],
    "ftp": {
        "thumb_image_uri": "/AlbumThumbImage/",
        "thumb_video_uri": "/AlbumThumbVideo/",
        "source_image_uri": "/AlbumSourceImage/",
        "source_video_uri": "/AlbumSourceVideo/",
        "irqz_source_video_uri": "/AlbumIrqzVideo/",
        "task_source_image_uri": "/AlbumSourceImage/task/",
        "ftp_server_addr": "127.0.0.1",
        "ftp_server_port": 21210,
        "ftp_user": "camera",
        "ftp_passwd": base64.b64encode("s3cr=t&pw".encode()).decode(),
    },
    "camera_standings": [],
    "camera_tasks": [],
    "camera_palettes": None,
    "camera_simple_tasks": None,
    "package": {
        "packageVersion": "3.5.39",
        "comment": "修复问题",
        "commentEnglish": "Bug fixes",
        "url": "setup.bin",
    },
    "accounts": {"inspector@example.com": "p&ss=w+rd %1"},
    "user": {"id": "42", "used": 1.5, "capacity": 50},
    "folders": [
        {"id": 1, "name": "Plant A", "pid": 0, "size": 2, "userId": 42,
         "createTime": "2024-01-01 08:00:00", "updateTime": "2024-01-02 08:00:00",
         "children": [{"id": 2, "name": "Hall 1", "pid": 1, "size": 0, "userId": 42,
                       "createTime": "", "updateTime": "", "children": []}]},
    ],
    "files": [
        {"id": "501", "username": "inspector@example.com", "deviceId": "D1",
         "deviceType": "QN-YR507", "irFile": "ir/IRI_1.jpg", "irFileSnap": "",
         "irFileName": "IRI_1.jpg", "irFileType": "jpg", "irFileSize": 1024,
         "vlFile": "vl/VIS_1.jpg", "vlFileSnap": "", "vlFileName": "VIS_1.jpg",
         "vlFileType": "jpg", "vlFileSize": 512, "size": 1536,
         "upTime": "2024-01-03 09:00:00", "storageType": "local", "nodeId": 1},
    ],
    "cloud_standings": [],
    "cloud_tasks": [],
    "next_folder_id": 100,
    "gallery_accounts": {"inspector@example.com": "p&ss=w+rd %1", "13800138000": "123456"},
    "gallery_code": "246810",
    "gallery_device_count": 3,
    "gallery_file_count": 2,
    "gallery_fail_from": None,
    "gallery_pages": None,
    "gallery_page_delay": 0,
}

state = copy.deepcopy(INITIAL_STATE)
tokens = set()
gallery_tokens = set()
gallery_codes = {}  # account -> the code issued to it
requests = []
faults = {}
canned = {}
files_dir = "."
app_id = ""


def sha256_hex(text):
    return hashlib.sha256(text.encode("utf-8")).hexdigest()


def expected_signature(path, timestamp, payload):
    canonical = SEPARATOR.join(["POST", path, timestamp, app_id, ALGORITHM, sha256_hex(payload)])
    return sha256_hex(sha256_hex(canonical))


def fault_for(path):
    with lock:
        return faults.get(path) or faults.get("*")


bomb_lock = threading.Lock()
bomb_cache = {}


def gzip_bomb():
    """A gzip member of a JSON success answer whose padding inflates to BOMB_BYTES."""
    with bomb_lock:
        if "body" not in bomb_cache:
            packer = zlib.compressobj(9, zlib.DEFLATED, 31)
            block = b"a" * CHUNK
            parts = [packer.compress(b'{"retmsg":"success","message":{"device_name":"')]
            parts += [packer.compress(block) for _ in range(BOMB_BYTES // CHUNK)]
            parts.append(packer.compress(b'"}}'))
            parts.append(packer.flush())
            bomb_cache["body"] = b"".join(parts)
        return bomb_cache["body"]


def gallery_device(i):
    return {"mac_address": "02:00:00:00:%02X:%02X" % (i // 256, i % 256),
            "bucket_name": "gallery-%03d" % i,
            "last_operate_time": 1700000000000 + i,
            "last_login_time": 1600000000000 + i}


def gallery_page(rows, fields):
    """rows[start:start + limit]; None for a start or limit that is no fit number."""
    try:
        start = int(fields.get("start", ""))
        limit = int(fields.get("limit", ""))
    except ValueError:
        return None
    if start < 0 or limit <= 0:
        return None
    return rows[start:start + limit]


STRICT_PATHS = ("/qz/node/add", "/qz/node/delete", "/qz/node/move", "/qz/file/delete",
                "/qz/file/listByNode")


def folder_walk(folders):
    for folder in folders:
        yield folder
        yield from folder_walk(folder.get("children", []))


def ids_of(text):
    try:
        return {int(part) for part in text.split(",") if part}
    except ValueError:
        return set()


def strict_records(path, fields):
    standings = path.startswith("/qz/stand/")
    store = "cloud_standings" if standings else "cloud_tasks"
    id_key = "standingId" if standings else "taskId"
    if path.endswith("/delete"):
        wanted = fields.get(id_key, "")
        kept = []
        for text in state[store]:
            try:
                record = json.loads(text)
            except ValueError:
                record = {}
            if str(record.get(id_key, "")) != wanted:
                kept.append(text)
        state[store] = kept
        return {"msg_code": 0, "message": "ok"}
    name_key, time_key = ("name", "date") if standings else ("taskName", "taskTime")
    key = fields.get(name_key, "")
    start, end = fields.get("startTime"), fields.get("endTime")
    matching = []
    for text in state[store]:
        try:
            record = json.loads(text)
        except ValueError:
            continue
        if key and key not in str(record.get(name_key, "")):
            continue
        if start is not None and end is not None and not int(start) <= int(record.get(time_key, 0)) < int(end):
            continue
        matching.append(text)
    page = max(1, int(fields.get("page", "1")))
    rows = max(1, int(fields.get("rows", "20")))
    shown = matching[(page - 1) * rows:page * rows]
    return {"msg_code": 0, "data": {"total": len(matching), "rows": [{"content": c} for c in shown]}}


RECORD_PATHS = ("/qz/stand/list", "/qz/task/list", "/qz/stand/pc/delete", "/qz/task/pc/delete")


def strict_cloud(path, fields):
    """The cloud gallery's folder and file answers as the server keeps them; under the lock."""
    ok = {"msg_code": 0, "message": "ok"}
    if path == "/qz/node/add":
        pid = int(fields.get("pid", "0") or 0)
        name = fields.get("name", "")
        parent = next((f for f in folder_walk(state["folders"]) if f["id"] == pid), None)
        if pid != 0 and parent is None:
            return {"msg_code": 1004, "message": "no such parent"}
        siblings = state["folders"] if parent is None else parent.setdefault("children", [])
        if any(f.get("name") == name for f in siblings):
            return {"msg_code": 1005, "message": "name exists"}
        siblings.append({"id": state["next_folder_id"], "name": name, "pid": pid, "children": []})
        state["next_folder_id"] += 1
        return ok
    if path == "/qz/node/delete":
        gone = ids_of(fields.get("ids", ""))

        def keep(folders):
            kept = []
            for folder in folders:
                if folder["id"] in gone:
                    gone.update(f["id"] for f in folder_walk(folder.get("children", [])))
                    continue
                folder["children"] = keep(folder.get("children", []))
                kept.append(folder)
            return kept
        state["folders"] = keep(state["folders"])
        state["files"] = [f for f in state["files"] if f.get("nodeId") not in gone]
        return ok
    if path == "/qz/node/move":
        target = int(fields.get("nodeId", "0") or 0)
        moved = ids_of(fields.get("fileIds", ""))
        for f in state["files"]:
            if int(f["id"]) in moved:
                f["nodeId"] = target
        return ok
    if path == "/qz/file/delete":
        gone = ids_of(fields.get("ids", ""))
        state["files"] = [f for f in state["files"] if int(f["id"]) not in gone]
        return ok
    node = int(fields.get("nodeId", "0") or 0)
    device = fields.get("deviceType", "")
    rows = [f for f in state["files"] if f.get("nodeId") == node
            and (not device or f.get("deviceType") == device)]
    total = len(rows)
    if fields.get("page") and fields.get("rows"):
        page, size = int(fields["page"]), int(fields["rows"])
        rows = rows[(page - 1) * size: page * size] if page >= 1 and size > 0 else []
    return {"msg_code": 0, "data": {"total": total, "rows": rows}}


class Handler(BaseHTTPRequestHandler):
    server_version = "PeerHTTP/1.0"

    def log_message(self, fmt, *args):  # quiet
        pass

    # --- plumbing -------------------------------------------------------
    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def send(self, status, body, content_type="application/json", length=None):
        hostile = getattr(self, "hostile", None)
        if hostile == "oversized" and isinstance(body, dict):
            body = dict(body, padding="x" * OVERSIZED_PADDING)
        if isinstance(body, (dict, list)):
            body = json.dumps(body, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
        elif isinstance(body, str):
            body = body.encode("utf-8")
        if hostile == "redirect" and status == 200:
            status = 302
        try:
            self.send_response(status)
            if status == 302:
                self.send_header("Location", "http://127.0.0.1:9/moved")
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body) if length is None else length))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass

    def send_stream(self, total, chunks, headers=()):
        """Status 200, Content-Length total, then the chunks until the client leaves."""
        try:
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            for name, value in headers:
                self.send_header(name, value)
            self.send_header("Content-Length", str(total))
            self.send_header("Connection", "close")
            self.end_headers()
            for chunk in chunks:
                if shutdown.is_set():
                    break
                self.wfile.write(chunk)
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass
        self.close_connection = True

    def send_hostile(self, mode, path):
        """The modes that replace the answer itself; False for the others."""
        if mode == "huge":
            head = b'{"retmsg":"success","message":{"device_name":"'
            block = b"a" * CHUNK
            self.send_stream(HUGE_BYTES, [head] + [block] * ((HUGE_BYTES - len(head)) // CHUNK))
            return True
        if mode == "gzip_bomb":
            body = gzip_bomb()
            self.send_stream(len(body), [body], [("Content-Encoding", "gzip")])
            return True
        if mode in ("endless", "lying"):
            block = os.urandom(CHUNK)
            with lock:
                told = int(state.get("lying_size", 1024))
            try:
                self.send_response(200)
                self.send_header("Content-Type", "application/octet-stream")
                if mode == "lying":
                    self.send_header("Content-Length", str(told))
                self.send_header("Connection", "close")
                self.end_headers()
                while not shutdown.is_set():
                    self.wfile.write(block)
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True
            return True
        if mode == "large" and path == "/files/download":
            with lock:
                size = int(state.get("large_size", LARGE_DEFAULT))
            pattern = bytes(range(256)) * (CHUNK // 256)
            chunks = [pattern] * (size // CHUNK) + [pattern[: size % CHUNK]]
            self.send_stream(size, chunks)
            return True
        return False

    def record(self, body):
        url = urllib.parse.urlsplit(self.path)
        entry = {
            "method": self.command,
            "path": url.path,
            "query": url.query,
            "headers": [[k, v] for k, v in self.headers.items()],
            "body": base64.b64encode(body).decode("ascii"),
        }
        with lock:
            requests.append(entry)
        return url

    # --- entry points ---------------------------------------------------
    def do_GET(self):
        self.dispatch()

    def do_POST(self):
        self.dispatch()

    def dispatch(self):
        self.hostile = None
        body = self.read_body()
        url = urllib.parse.urlsplit(self.path)
        if url.path.startswith("/_peer/"):
            self.control(url.path, body)
            return
        url = self.record(body)
        path = url.path
        if path == "" and url.query:
            self.camera_query(url.query)
            return

        with lock:
            queue = canned.get(path)
            reply = queue.pop(0) if queue else None
        if reply is not None:
            self.send(reply.get("status", 200), reply.get("body", ""),
                      reply.get("content_type", "application/json"))
            return

        mode = fault_for(path)
        self.hostile = mode
        if self.send_hostile(mode, path):
            return
        if mode == "slow":
            shutdown.wait(SLOW_SECONDS)
            mode = None
        if mode == "nonjson":
            self.send(200, "<html><body>Service unavailable</body></html>", "text/html")
            return
        if mode == "http500":
            self.send(500, {"error": "internal"})
            return
        if mode == "http404":
            self.send(404, {"error": "no such path"})
            return
        if mode == "bad_json":
            self.send(200, '{"retcode":"0","retmsg":"success","message":{')
            return

        if path.startswith("/api/v1/measure/"):
            self.camera(path, body, mode)
        elif path == "/qz/package/pc/update":
            self.update(url, mode)
        elif path.startswith("/packages/"):
            self.serve_file(path[len("/packages/"):], mode)
        elif path == "/files/download":
            self.cloud_download(body, mode)
        elif path.startswith("/qz/"):
            self.cloud(path, body, mode)
        elif path.startswith("/v1/"):
            self.gallery(path, body, mode)
        else:
            self.send(404, {"error": "no such path"})

    # --- control --------------------------------------------------------
    def control(self, path, body):
        global state
        data = json.loads(body.decode("utf-8")) if body else {}
        with lock:
            if path == "/_peer/reset":
                state = copy.deepcopy(INITIAL_STATE)
                tokens.clear()
                gallery_tokens.clear()
                gallery_codes.clear()
                requests.clear()
                faults.clear()
                canned.clear()
                reply = {"ok": True}
            elif path == "/_peer/requests":
                reply = list(requests)
            elif path == "/_peer/fault":
                if data.get("mode"):
                    faults[data["path"]] = data["mode"]
                else:
                    faults.pop(data["path"], None)
                reply = {"ok": True}
            elif path == "/_peer/canned":
                canned.setdefault(data["path"], []).append(data)
                reply = {"ok": True}
            elif path == "/_peer/state":
                state.update(data)
                reply = {"ok": True}
            else:
                reply = {"error": "unknown control"}
        self.send(200, reply)

    # --- camera ---------------------------------------------------------
    def camera(self, path, body, mode):
        text = body.decode("utf-8", errors="replace")
        name = path.rsplit("/", 1)[-1]
        setter = name.startswith("set") and name not in LIVE_COMMANDS
        if name in LIVE_COMMANDS:
            # The live library's commands: a form field sent, its JSON text signed.
            field, _, value = text.partition("=")
            if field != LIVE_COMMANDS[name]:
                self.send(200, {"retmsg": "bad form"})
                return
            payload = json.dumps({field: value}, separators=(",", ":"))
        elif setter:
            if not text.startswith("jsonObject="):
                self.send(200, {"retmsg": "body without jsonObject"})
                return
            payload = text[len("jsonObject="):]
        else:
            payload = "{}"
        timestamp = self.headers.get("QZ-Timestamp", "")
        if (self.headers.get("QZ-AppId") != app_id
                or self.headers.get("QZ-Algorithm") != ALGORITHM
                or self.headers.get("QZ-Signature") != expected_signature(path, timestamp, payload)):
            self.send(200, {"retmsg": "signature error", "message": {}})
            return
        if mode == "wrong_message":
            self.send(200, {"retmsg": "busy", "message": {}})
            return
        if mode == "missing_data":
            self.send(200, {"retmsg": "success"})
            return
        if mode == "retcode7":
            self.send(200, {"retcode": "7", "retmsg": "refused", "message": {}})
            return
        if mode == "no_retcode":
            self.send(200, {"retmsg": "success", "message": {"device_name": state["device_name"]}})
            return

        with lock:
            if name in LIVE_COMMANDS:
                reply = {"retmsg": "success"}
            elif name in LIVE_GETTERS:
                reply = {"retmsg": "success", "message": state.get("live", {}).get(name, {})}
            elif name == "getDeviceInfo":
                info = dict(state.get("device_info") or {}, device_name=state["device_name"])
                reply = {"retmsg": "success", "message": info}
            elif name == "getFtpConfigInfo":
                reply = {"retmsg": "success", "message": state["ftp"]}
            elif name == "getStandingList":
                reply = {"retmsg": "success", "message": {"standing_list": state["camera_standings"]}}
            elif name == "getTaskList":
                reply = {"retmsg": "success", "message": {"task_list": state["camera_tasks"]}}
            elif setter:
                try:
                    document = json.loads(payload)
                except ValueError:
                    self.send(200, {"retmsg": "bad json"})
                    return
                if name == "setStandingList":
                    state["camera_standings"] = document.get("standing_list", [])
                elif name == "setTaskNodeList":
                    state["camera_tasks"] = document.get("task_list", [])
                elif name == "setTaskList":
                    state["camera_simple_tasks"] = document.get("task_list", [])
                elif name == "setCustomPaletteId":
                    state["camera_palettes"] = document.get("palette_list", [])
                reply = {"retmsg": "success"}
            else:
                reply = {"retmsg": "unknown operation"}
        if reply.get("retmsg") == "success":
            reply = dict({"retcode": "0"}, **reply)
        self.send(200, reply)

    def camera_query(self, query):
        """The older query protocol: "GET ?<name>=<value>", plain-text replies."""
        name, _, value = query.partition("=")
        mode = fault_for("?" + name)
        if mode == "slow":
            shutdown.wait(SLOW_SECONDS)
            mode = None
        if mode == "http404":
            self.send(404, "not found", "text/plain")
            return
        with lock:
            gps = list(state["gps"])
        if name == "get_gps":
            record = struct.pack("<11i", *gps)
            reply = "OK&get_gps=" + base64.b64encode(record).decode("ascii")
        elif name == "set_focus":
            reply = "OK"
        elif name == "set_shutter":
            reply = "OK&set_shutter=" + value
        elif name == "set_reconnect_rtsp":
            reply = "OK&set_reconnect_rtsp="
        else:
            self.send(404, "unknown query", "text/plain")
            return
        self.send(200, reply, "text/plain")

    # --- update server and package store --------------------------------
    def update(self, url, mode):
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
        if query.get("codeType") != ["1"] or len(query.get("code", [])) != 1:
            self.send(200, {"message": "bad query"})
            return
        if mode == "wrong_message":
            self.send(200, {"message": "no package", "data": {}})
            return
        if mode == "missing_data":
            self.send(200, {"message": "success"})
            return
        with lock:
            package = dict(state["package"])
        self.send(200, {"message": "success", "data": package})

    def serve_file(self, name, mode):
        name = urllib.parse.unquote(name)
        if "/" in name or name in ("", ".", ".."):
            self.send(404, {"error": "bad name"})
            return
        full = os.path.join(files_dir, name)
        if not os.path.isfile(full):
            self.send(404, {"error": "not found"})
            return
        with open(full, "rb") as f:
            content = f.read()
        if mode == "short":
            self.send(200, content[: len(content) // 2], "application/octet-stream", len(content))
            self.close_connection = True
            return
        if mode == "stall":
            try:
                self.send_response(200)
                self.send_header("Content-Type", "application/octet-stream")
                self.send_header("Content-Length", str(len(content)))
                self.end_headers()
                self.wfile.write(content[: len(content) // 2])
                self.wfile.flush()
                # A later chunk, so that the client reports progress
                # (Qt announces progress at most every 150 ms).
                shutdown.wait(0.3)
                self.wfile.write(content[len(content) // 2: len(content) // 2 + 1])
                self.wfile.flush()
            except (BrokenPipeError, ConnectionResetError):
                return
            shutdown.wait(SLOW_SECONDS)
            return
        self.send(200, content, "application/octet-stream")

    # --- cloud gallery --------------------------------------------------
    def form(self, body):
        return {k: v[0] for k, v in urllib.parse.parse_qs(body.decode("utf-8"), keep_blank_values=True).items()}

    def cloud(self, path, body, mode):
        if mode == "wrong_message":
            self.send(200, {"msg_code": 500, "message": "server refused", "data": {}})
            return
        if path == "/qz/member/login":
            fields = self.form(body)
            with lock:
                good = state["accounts"].get(fields.get("username")) == fields.get("password")
                user = dict(state["user"])
                if good:
                    token = "tok-" + secrets.token_hex(8)
                    tokens.add(token)
            if not good:
                self.send(200, {"msg_code": 1002, "message": "wrong account or password"})
            elif mode == "missing_data":
                self.send(200, {"msg_code": 0, "message": "ok"})
            else:
                self.send(200, {"msg_code": 0, "message": "ok", "data": {"user": user, "token": token}})
            return

        with lock:
            known = self.headers.get("token") in tokens
        if not known:
            self.send(200, {"msg_code": 401, "message": "not logged in"})
            return
        if mode == "missing_data":
            self.send(200, {"msg_code": 0, "message": "ok"})
            return

        is_json = (self.headers.get("Content-Type") or "").startswith("application/json")
        fields = {} if is_json else self.form(body)
        with lock:
            if path == "/qz/member/logout":
                tokens.discard(self.headers.get("token"))
                reply = {"msg_code": 0, "message": "ok"}
            elif path == "/qz/node/list":
                reply = {"msg_code": 0, "data": state["folders"]}
            elif state.get("cloud_strict") and path in STRICT_PATHS:
                reply = strict_cloud(path, fields)
            elif state.get("cloud_lists_strict") and path in RECORD_PATHS:
                reply = strict_records(path, fields)
            elif path == "/qz/node/add":
                folder = {"id": state["next_folder_id"], "name": fields.get("name", ""),
                          "pid": int(fields.get("pid", "0")), "children": []}
                state["next_folder_id"] += 1
                state["folders"].append(folder)
                reply = {"msg_code": 0, "message": "ok"}
            elif path in ("/qz/node/delete", "/qz/node/move", "/qz/file/delete"):
                reply = {"msg_code": 0, "message": "ok"}
            elif path == "/qz/file/listByNode":
                node = int(fields.get("nodeId", "0"))
                rows = [f for f in state["files"] if f.get("nodeId") == node]
                reply = {"msg_code": 0, "data": {"total": len(rows), "rows": rows}}
            elif path == "/qz/stand/list":
                rows = [{"content": c} for c in state["cloud_standings"]]
                reply = {"msg_code": 0, "data": {"total": len(rows), "rows": rows}}
            elif path == "/qz/task/list":
                rows = [{"content": c} for c in state["cloud_tasks"]]
                reply = {"msg_code": 0, "data": {"total": len(rows), "rows": rows}}
            elif path == "/qz/stand/pc/add":
                state["cloud_standings"].append(body.decode("utf-8"))
                reply = {"msg_code": 0, "message": "ok"}
            elif path == "/qz/task/pc/add":
                state["cloud_tasks"].append(body.decode("utf-8"))
                reply = {"msg_code": 0, "message": "ok"}
            elif path in ("/qz/stand/pc/delete", "/qz/task/pc/delete"):
                reply = {"msg_code": 0, "message": "ok"}
            else:
                reply = {"msg_code": 404, "message": "unknown path"}
        self.send(200, reply)

    def cloud_download(self, body, mode):
        with lock:
            known = self.headers.get("token") in tokens
        if not known:
            self.send(200, {"msg_code": 401, "message": "not logged in"})
            return
        try:
            request = json.loads(body.decode("utf-8"))
        except ValueError:
            self.send(200, {"msg_code": 400, "message": "bad request"})
            return
        name = os.path.basename(str(request.get("filePath", "")))
        full = os.path.join(files_dir, name)
        if not name or not os.path.isfile(full):
            self.send(200, {"msg_code": 404, "message": "file not found"})
            return
        with open(full, "rb") as f:
            content = f.read()
        if mode == "short":
            self.send(200, content[: len(content) // 2], "application/octet-stream", len(content))
            self.close_connection = True
            return
        self.send(200, content, "application/octet-stream")


    # --- standalone gallery ---------------------------------------------
    def gallery(self, path, body, mode):
        fields = self.form(body)
        if mode == "wrong_message":
            self.send(200, {"success": 0, "msg": "refused"})
            return
        if mode == "missing_data":
            self.send(200, {"success": 1})
            return
        with lock:
            delay = float(state["gallery_page_delay"]) if "List" in path else 0
        if delay > 0:
            shutdown.wait(delay)
        with lock:
            reply = self.gallery_reply(path, fields)
        if reply is None:
            self.send(500, {"success": 0, "msg": "page failed"})
        else:
            self.send(200, reply)

    def gallery_reply(self, path, fields):
        """The reply object of one request, under the lock; None for HTTP 500."""
        accounts = state["gallery_accounts"]
        refused = {"success": 0, "msg": "refused"}
        if path == "/v1/user/login":
            password = accounts.get(fields.get("username"))
            digest = None if password is None else hashlib.md5(password.encode("utf-8")).hexdigest()
            if fields.get("type") != "1" or digest is None or fields.get("password") != digest:
                return {"success": 0, "msg": "wrong user name or password"}
            token = "gt-" + secrets.token_hex(8)
            gallery_tokens.add(token)
            return {"success": 1, "msg": "ok", "token": token}
        if path in ("/v1/user/checkcode", "/v1/user/mailverificationcode"):
            account = fields.get("phone" if path == "/v1/user/checkcode" else "email")
            if account not in accounts:
                return refused
            gallery_codes[account] = state["gallery_code"]
            return {"success": 1, "msg": "code sent"}
        retrievals = {"/v1/user/mailboxretrievepassword": ("email", "password", "newpassword"),
                      "/v1/user/phoneretrievepassword": ("phone", "newpassword", "renewpassword")}
        if path in retrievals:
            names = retrievals[path]
            account, new, again = (fields.get(name) for name in names)
            issued = gallery_codes.get(account)
            if account not in accounts or not new or new != again or issued is None \
                    or issued != fields.get("code"):
                return refused
            accounts[account] = new
            del gallery_codes[account]
            return {"success": 1, "msg": "password changed"}

        if fields.get("token") not in gallery_tokens:
            return {"success": 0, "msg": "token invalid"}
        hostile = state.get("gallery_pages")
        if hostile and path == "/v1/gallery/deviceList":
            try:
                start = 0 if hostile == "repeat" else int(fields.get("start", ""))
                limit = int(fields.get("limit", ""))
            except ValueError:
                return {"success": 0, "msg": "bad page"}
            rows = [gallery_device(start + i) for i in range(limit)]
            if hostile == "fat":
                for row in rows:
                    row["bucket_name"] = row["bucket_name"].ljust(100000, "x")
            return {"success": 1, "total": 1 << 30, "rows": rows}
        devices = [gallery_device(i) for i in range(int(state["gallery_device_count"]))]
        if path == "/v1/gallery/deviceList":
            rows = devices
        elif path == "/v1/gallery/analyseList":
            known = any(d["mac_address"] == fields.get("mac_address")
                        and d["bucket_name"] == fields.get("bucket_name") for d in devices)
            if not known:
                return {"success": 0, "msg": "no such device"}
            stem = fields["mac_address"].replace(":", "")
            rows = [{"file_name": "%s_%04d.jpg" % (stem, i), "storage_type": "oss", "mark": "m%d" % i}
                    for i in range(int(state["gallery_file_count"]))]
        else:
            return {"success": 0, "msg": "unknown path"}
        page = gallery_page(rows, fields)
        if page is None:
            return {"success": 0, "msg": "bad page"}
        fail_from = state.get("gallery_fail_from")
        if fail_from is not None and int(fields["start"]) >= int(fail_from):
            return None
        return {"success": 1, "total": len(rows), "rows": page}


def watch_stdin():
    # The test owns this process: when its end of the pipe closes, stop.
    try:
        while sys.stdin.buffer.read(1024):
            pass
    finally:
        shutdown.set()
        os._exit(0)


def main():
    global files_dir, app_id
    parser = argparse.ArgumentParser()
    parser.add_argument("--files", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--port", type=int, default=0, help="fixed port (default: a free one)")
    args = parser.parse_args()
    files_dir = args.files
    app_id = args.app_id

    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    threading.Thread(target=watch_stdin, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever(poll_interval=0.1)
    finally:
        shutdown.set()


if __name__ == "__main__":
    main()
