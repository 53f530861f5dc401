"""A speech server for Orca that makes no sound: it writes every utterance
to the file named by SETOR_SPEECH_LOG, one a line, flushed at once.

Orca loads it as its speech server factory (the setting
"speechServerFactory": "setor_speech_log", with this folder on PYTHONPATH).
Lines: "SPEECH OUTPUT: '...'" for what Orca says, "KEY: ..." for the keys it
echoes, "CHARACTER: ..." for single characters.
"""
import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _instance = None

    @staticmethod
    def getFactoryName():
        return "Setor speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer._get()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer._get()

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._instance:
            SpeechServer._instance.shutdown()

    @staticmethod
    def _get():
        if SpeechServer._instance is None:
            SpeechServer._instance = SpeechServer()
        return SpeechServer._instance

    def __init__(self):
        super().__init__()
        path = os.environ.get("SETOR_SPEECH_LOG", "/dev/null")
        self._log = open(path, "a", encoding="utf-8", buffering=1)

    def _write(self, line):
        if self._log and not self._log.closed:
            self._log.write(line.replace("\n", " ") + "\n")

    def getInfo(self):
        return [self.getFactoryName(), "log"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write("SPEECH OUTPUT: '%s'" % text)

    def speakCharacter(self, character, acss=None):
        self._write("CHARACTER: %s" % character)

    def speakKeyEvent(self, event, acss=None):
        self._write("KEY: %s" % event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        context = None
        for context, _acss in utteranceIterator:
            self._write("SPEECH OUTPUT: '%s'" % context.utterance)
            progressCallback(context, speechserver.SayAllContext.PROGRESS)
        if context is not None:
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def shutdown(self):
        if self._log and not self._log.closed:
            self._log.close()
