#!/usr/bin/env python3
"""A local SMTP server for the mail tests: plain relay, STARTTLS with AUTH only after TLS, or implicit TLS.

Usage: smtp_server.py MODE SPOOL [CERT KEY]
  MODE  plain | starttls | tls
Prints the port it listens on (127.0.0.1) and then serves until killed. Each message is written to
SPOOL/NNN.eml with the envelope in SPOOL/NNN.env (MAIL FROM and RCPT TO, one per line), its decoded
headers in NNN.sum, its text in NNN.body and each attachment in NNN.attK (type, file name, bytes); each
AUTH attempt appends "auth tls=<0|1>" to SPOOL/events. The user "station" with "s3cret" logs in. While
SPOOL/refuse exists, RCPT TO its address (the file's first line) gets a 550 reply.
"""
import email
import email.policy
import os
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

mode, spool = sys.argv[1], sys.argv[2]
counter = [0]


def event(text):
    with open(os.path.join(spool, "events"), "a") as f:
        f.write(text + "\n")


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        try:
            with open(os.path.join(spool, "refuse")) as f:
                refused = f.readline().strip()
        except FileNotFoundError:
            refused = None
        if refused and address.lower() == refused.lower():
            return "550 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        counter[0] += 1
        base = os.path.join(spool, "%03d" % counter[0])
        with open(base + ".env", "w") as f:
            f.write(envelope.mail_from + "\n")
            for rcpt in envelope.rcpt_tos:
                f.write(rcpt + "\n")
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        # What a recipient's mail program would show, decoded by Python's own e-mail parser.
        msg = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        with open(base + ".sum", "w", encoding="utf-8") as f:
            f.write("subject=%s\n" % msg["subject"])
            f.write("cc=%s\n" % (msg["cc"] or ""))
            f.write("bcc-header=%s\n" % ("yes" if "bcc" in msg else "no"))
            f.write("date=%s\n" % ("yes" if "date" in msg else "no"))
            f.write("message-id=%s\n" % ("yes" if "message-id" in msg else "no"))
        with open(base + ".body", "w", encoding="utf-8") as f:
            f.write(msg.get_body(preferencelist=("plain",)).get_content())
        for index, part in enumerate(msg.iter_attachments()):
            with open("%s.att%d" % (base, index), "wb") as f:
                f.write(part.get_content_type().encode() + b"\n" + part.get_filename().encode() + b"\n")
                data = part.get_content()
                f.write(data if isinstance(data, bytes) else data.encode())
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    event("auth tls=%d" % (1 if session.ssl else 0))
    if isinstance(auth_data, LoginPassword) and auth_data.login == b"station" and auth_data.password == b"s3cret":
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


context = None
if mode in ("starttls", "tls"):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(sys.argv[3], sys.argv[4])

port = free_port()
kwargs = dict(hostname="127.0.0.1", port=port, authenticator=authenticator, auth_require_tls=True)
if mode == "starttls":
    kwargs.update(tls_context=context, require_starttls=True)
elif mode == "tls":
    kwargs.update(ssl_context=context, auth_require_tls=False)
else:
    kwargs.update(auth_require_tls=False)
controller = Controller(Handler(), **kwargs)
controller.start()
print(port, flush=True)
while True:
    time.sleep(3600)
