# The equipment database import: any bytes must import whole or change nothing.
# Seed files are in seeds/equipment/.
vd_fuzz(equipment SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/EquipmentFuzz.cpp LIBS files services_headless)
