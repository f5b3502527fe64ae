# Lays a pitch contour and a pace over a row of syllables. Rewrites the WAV file.
form Intone
  sentence Wav
  sentence Contour
  sentence Pace
endform
random_initializeWithSeedUnsafelyButPredictably: 1
Read from file: wav$
speech = To Manipulation: 0.005, 140, 500
contour = Read from file: contour$
plusObject: speech
Replace pitch tier
pace = Read from file: pace$
plusObject: speech
Replace duration tier
selectObject: speech
Get resynthesis (overlap-add)
Save as WAV file: wav$
