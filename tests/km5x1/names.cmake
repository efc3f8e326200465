rotavis_add_test(tst_km5x1parameternames LABEL km5x1
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_km5x1parameternames.cpp LIBRARIES KM5x1Names)
