#!/usr/bin/env python3
"""A local fake of the card gateway for the payment tests: HTTPS on 127.0.0.1, standard library only.

Usage: fake_card_gateway.py CERT KEY LOG
Prints the port it listens on first, then serves until killed. Every request is appended to LOG as one
line: the path, a tab, the raw body, then a tab and "Name: value" for each header in the order received.
POST /gateway/transact.dll answers in the gateway's "|" format; the reply is chosen by the card number's
last four digits (see the table of the payment tests), and the ids of charges are kept with their card.
"""
import http.server
import itertools
import socket
import ssl
import sys
import threading
import urllib.parse

cert, key, log_path = sys.argv[1], sys.argv[2], sys.argv[3]
lock = threading.Lock()
next_id = itertools.count(6001)
charged = {}

APPROVED = "This transaction has been approved."
STALL, CLOSE, EMPTY = object(), object(), object()


def new_id(card):
    with lock:
        number = next(next_id)
        charged[str(number)] = card
    return number


def charge(card):
    tail = card[-4:]
    if tail == "0002":
        return 200, "2|1|2|This transaction has been declined.||N|0"
    if tail == "0028":
        return 200, "3|1|6|The credit card number is invalid.||P|0"
    if tail == "0036":
        return 200, "4|1|253|The transaction was held for review.|HOLD01|Y|%d" % new_id(card)
    if tail == "0044":
        return STALL, None
    if tail == "0051":
        return CLOSE, None
    if tail == "0069":
        return EMPTY, None
    if tail == "0093":
        return 200, "1|1|1|Approved"
    number = new_id(card)
    status = 500 if tail == "0077" else 200
    reason = APPROVED
    if tail == "0085":
        reason = APPROVED + " " + "0123456789" * 500
    return status, "1|1|1|%s|AUTH%d|Y|%d" % (reason, number - 6000, number)


def void_or_credit(kind, trans_id):
    with lock:
        card = charged.get(trans_id, "")
    tail = card[-4:]
    if kind == "VOID":
        if tail in ("0101", "0143"):
            return 200, "3|1|16|The transaction cannot be voided.||P|" + trans_id
        if tail == "0119":
            return STALL, None
        if tail == "0127":
            return CLOSE, None
    elif tail == "0143":
        return 200, "3|1|54|The referenced transaction does not meet the criteria for issuing a credit.||P|0"
    return 200, "1|1|1|%s||Y|%s" % (APPROVED, trans_id)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length)
        with lock, open(log_path, "ab") as log:
            line = self.path.encode() + b"\t" + body
            for name, value in self.headers.items():
                line += b"\t" + ("%s: %s" % (name, value)).encode()
            log.write(line.replace(b"\n", b" ") + b"\n")
        if self.path != "/gateway/transact.dll":
            self.reply(404, "")
            return
        fields = dict(urllib.parse.parse_qsl(body.decode("utf-8"), keep_blank_values=True))
        kind = fields.get("x_type", "")
        if kind in ("VOID", "CREDIT"):
            status, text = void_or_credit(kind, fields.get("x_trans_id", ""))
        else:
            status, text = charge(fields.get("x_card_num", ""))
        if status is STALL:
            # Holds the connection until the client gives up and closes it.
            self.rfile.read()
            self.close_connection = True
            return
        if status is CLOSE:
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        if status is EMPTY:
            self.reply(200, "")
            return
        self.reply(status, text)

    def reply(self, status, text):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that refused our certificate or went away: nothing to report.
        pass


context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.minimum_version = ssl.TLSVersion.TLSv1_2
context.load_cert_chain(cert, key)
server = Server(("127.0.0.1", 0), Handler)
server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
print(server.server_address[1], flush=True)
server.serve_forever()
