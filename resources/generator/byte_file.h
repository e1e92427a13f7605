// Bytes of the files the generator writes: little-endian numbers, and the whole file at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void PutLittleEndian(std::vector<unsigned char>& out, uint32_t value, int bytes);
bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
