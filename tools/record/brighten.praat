# Gives a reader's voice the tune of someone talking to a small child. Rewrites the file.
form Brighten
  sentence Wav
  positive Hertz
  positive Swing
endform
random_initializeWithSeedUnsafelyButPredictably: 1
Read from file: wav$
Scale peak: 0.5
Change gender: 110, 450, 1, hertz, swing, 1
Save as WAV file: wav$
