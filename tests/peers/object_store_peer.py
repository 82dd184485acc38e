#!/usr/bin/env python3
"""Loopback object-storage peer for the download tests.

Serves GET /<bucket>/<key> (path-style; a Host of <bucket>.<name> selects the
bucket by name instead) and checks each request as the service does: a Date
header within 15 minutes of now and
    Authorization: OSS <keyId>:Base64(HMAC-SHA1(secret, "GET\\n\\n\\n" + Date + "\\n/" + bucket + "/" + key))
computed here with Python's own hmac, over the key as decoded from the URL.
Refusals and missing buckets or keys answer with the service's XML error
(Code, Message, RequestId, HostId) and status 403 or 404.

Listens on 127.0.0.1 on a free port and prints "PORT <n>" once it accepts
connections. Exits when its standard input closes.

Control requests (never recorded), all JSON:
  POST /_peer/object    {"bucket", "key", and one of "content" (base64) or
                         "size" (bytes of the pattern i % 251), "short": true
                         to announce the length but send half and close,
                         "endless": true to send the pattern without a length
                         until the client leaves, "drip": true for the same at
                         one byte every 50 ms}
  POST /_peer/secret    {"secret"}: the secret the peer checks against from now
  POST /_peer/reset     no objects, the start secret, the log cleared
  GET  /_peer/requests  every object request since the last reset: method,
                        path, headers, and the peer's verdict (its error code
                        or "OK")
"""

import argparse
import base64
import email.utils
import hashlib
import hmac
import ipaddress
import json
import os
import secrets
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PATTERN_PERIOD = 251
CHUNK = PATTERN_PERIOD * 4096  # whole periods, so every chunk continues the pattern
SKEW_SECONDS = 15 * 60

lock = threading.Lock()
objects = {}  # (bucket, key) -> {"content": bytes} or {"size": n}, maybe "short"
requests = []
key_id = ""
start_secret = ""
secret = ""
pattern_chunk = bytes(range(PATTERN_PERIOD)) * (CHUNK // PATTERN_PERIOD)


def xml_text(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def expected_authorization(date, bucket, key, secret_text):
    text = "GET\n\n\n" + date + "\n/" + bucket + "/" + key
    digest = hmac.new(secret_text.encode("utf-8"), text.encode("utf-8"), hashlib.sha1).digest()
    return "OSS " + key_id + ":" + base64.b64encode(digest).decode("ascii")


def is_path_style(host):
    name = host
    if name.startswith("["):
        return True
    name = name.rsplit(":", 1)[0]
    if name == "localhost":
        return True
    try:
        ipaddress.ip_address(name)
        return True
    except ValueError:
        return False


class Handler(BaseHTTPRequestHandler):
    server_version = "PeerObjectStore/1.0"
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # quiet
        pass

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def send_plain(self, status, body, content_type):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def send_error_xml(self, status, code, message):
        self.log_verdict(code)
        body = ('<?xml version="1.0" encoding="UTF-8"?>\n<Error>\n'
                "  <Code>%s</Code>\n  <Message>%s</Message>\n"
                "  <RequestId>%s</RequestId>\n  <HostId>127.0.0.1</HostId>\n</Error>\n"
                % (xml_text(code), xml_text(message), secrets.token_hex(12).upper()))
        self.send_plain(status, body.encode("utf-8"), "application/xml")

    def do_POST(self):
        body = self.read_body()
        self.control(urllib.parse.urlsplit(self.path).path, body)

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path.startswith("/_peer/"):
            self.read_body()
            self.control(path, b"")
            return
        self.serve_object(path)

    def log_verdict(self, verdict):
        # Before the reply goes out: a client that has its answer finds the request logged.
        path = urllib.parse.urlsplit(self.path).path
        with lock:
            requests.append({"method": "GET", "path": path,
                             "headers": [[k, v] for k, v in self.headers.items()],
                             "verdict": verdict})

    def control(self, path, body):
        global secret
        data = json.loads(body.decode("utf-8")) if body else {}
        with lock:
            if path == "/_peer/object":
                spec = {"short": bool(data.get("short")), "endless": bool(data.get("endless")),
                        "drip": bool(data.get("drip"))}
                if "content" in data:
                    spec["content"] = base64.b64decode(data["content"])
                else:
                    spec["size"] = int(data.get("size", 0))
                objects[(data["bucket"], data["key"])] = spec
                reply = {"ok": True}
            elif path == "/_peer/secret":
                secret = data["secret"]
                reply = {"ok": True}
            elif path == "/_peer/reset":
                objects.clear()
                requests.clear()
                secret = start_secret
                reply = {"ok": True}
            elif path == "/_peer/requests":
                reply = list(requests)
            else:
                reply = {"error": "unknown control"}
        self.send_plain(200, json.dumps(reply).encode("utf-8"), "application/json")

    def serve_object(self, path):
        refusal = self.refusal(path)
        if refusal is not None:
            self.send_error_xml(*refusal)
            return
        bucket, key = self.bucket_and_key(path)
        with lock:
            spec = objects.get((bucket, key))
        if spec is None:  # removed by a reset meanwhile
            self.send_error_xml(404, "NoSuchKey", "The specified key does not exist.")
            return
        if spec.get("endless") or spec.get("drip"):
            self.serve_endless(spec.get("drip"))
            return
        size = len(spec["content"]) if "content" in spec else spec["size"]
        sent = size // 2 if spec["short"] else size
        self.log_verdict("OK")
        try:
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            if "content" in spec:
                self.wfile.write(spec["content"][:sent])
            else:
                left = sent
                while left > 0:
                    piece = pattern_chunk if left >= CHUNK else pattern_chunk[:left]
                    self.wfile.write(piece)
                    left -= len(piece)
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass
        if spec["short"]:
            self.close_connection = True

    def serve_endless(self, drip):
        """The pattern without a length, until the client leaves."""
        self.log_verdict("OK")
        self.close_connection = True
        try:
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Connection", "close")
            self.end_headers()
            while True:
                if drip:
                    self.wfile.write(pattern_chunk[:1])
                    self.wfile.flush()
                    time.sleep(0.05)
                else:
                    self.wfile.write(pattern_chunk)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def bucket_and_key(self, path):
        host = self.headers.get("Host", "")
        raw = path[1:]
        if is_path_style(host):
            bucket, _, raw_key = raw.partition("/")
        else:
            bucket = host.split(".", 1)[0]
            raw_key = raw
        return bucket, urllib.parse.unquote(raw_key, encoding="utf-8", errors="strict")

    def refusal(self, path):
        """(status, code, message) of the service's refusal; None when the object is served."""
        bucket, key = self.bucket_and_key(path)
        date = self.headers.get("Date")
        when = None
        if date:
            try:
                when = email.utils.parsedate_to_datetime(date).timestamp()
            except (TypeError, ValueError):
                when = None
        if when is None:
            return 403, "AccessDenied", "The Date header is missing or malformed."
        if abs(time.time() - when) > SKEW_SECONDS:
            return (403, "RequestTimeTooSkewed",
                    "The difference between the request time and the current time is too large.")
        authorization = self.headers.get("Authorization", "")
        if not authorization.startswith("OSS ") or ":" not in authorization:
            return 403, "AccessDenied", "The request is not signed."
        if authorization[4:].split(":", 1)[0] != key_id:
            return (403, "InvalidAccessKeyId",
                    "The OSS Access Key Id you provided does not exist in our records.")
        with lock:
            secret_now = secret
            known_bucket = any(b == bucket for b, _ in objects)
            known_key = (bucket, key) in objects
        if not hmac.compare_digest(authorization, expected_authorization(date, bucket, key, secret_now)):
            return (403, "SignatureDoesNotMatch",
                    "The request signature we calculated does not match the signature you provided.")
        if not known_bucket:
            return 404, "NoSuchBucket", "The specified bucket does not exist."
        if not known_key:
            return 404, "NoSuchKey", "The specified key does not exist."
        return None


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that leaves early (a refused transfer, a TLS attempt) is no fault here.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def watch_stdin():
    # The test owns this process: when its end of the pipe closes, stop.
    try:
        while sys.stdin.buffer.read(1024):
            pass
    finally:
        os._exit(0)


def main():
    global key_id, start_secret, secret
    parser = argparse.ArgumentParser()
    parser.add_argument("--key-id", required=True)
    parser.add_argument("--secret", required=True)
    args = parser.parse_args()
    key_id = args.key_id
    start_secret = secret = args.secret

    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=watch_stdin, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever(poll_interval=0.1)


if __name__ == "__main__":
    main()
