// Row objects of the in-memory tables: a small header (transaction mark, number, saved
// original) followed by the record, the description a table keeps of its record type, and
// the block pools rows, backups and scratch records come from.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "core/serialisation/AllocateurParBloc.h"
#include "core/serialisation/InfoType.h"
#include "model/records/CollectionTransactionnelle.h"

namespace qv {

// Header of a row; the record follows at KOffsetContenuArticle.
struct TArticleXi_ {
  int32_t FMarqueTransaction;
  uint32_t FNumero;
  TArticleXi_* FOriginal;
};
inline constexpr int32_t KOffsetContenuArticle = 16;
static_assert(sizeof(TArticleXi_) == KOffsetContenuArticle);

inline void* ContenuArticle(TArticleXi_* AArticle) {
  return reinterpret_cast<char*>(AArticle) + KOffsetContenuArticle;
}
inline const void* ContenuArticle(const TArticleXi_* AArticle) {
  return reinterpret_cast<const char*>(AArticle) + KOffsetContenuArticle;
}

struct TypeDescripteurArticle {
  const TInfoType* InfoType = nullptr;
  bool Gere = false;  // the record has fields that need construction and finalisation
  bool DestructeurNecessaire = false;
  int32_t OffsetContenu = KOffsetContenuArticle;
  int32_t TailleContenu = 0;
  void (*Copier)(const void* ASource, void* ADestination) = nullptr;
  // Finalises and gives back the default (zero) record.
  void (*Vider)(void* AContenu) = nullptr;
  // Builds a default record in raw memory / destroys it (records with managed fields only).
  void (*Initialiser)(void* AContenu) = nullptr;
  void (*Finaliser)(void* AContenu) = nullptr;
};

// The row of a record type T.
template <class T>
struct TArticle : TArticleXi_ {
  static_assert(alignof(T) <= 8, "records are aligned on 8 bytes at most");
  static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);

  static TypeDescripteurArticle Descripteur() {
    TypeDescripteurArticle D;
    D.InfoType = &InfoType<T>();
    D.Gere = !std::is_trivially_copyable_v<T> || !std::is_trivially_default_constructible_v<T>;
    D.TailleContenu = static_cast<int32_t>(sizeof(T));
    if constexpr (std::is_trivially_copyable_v<T>) {
      D.Copier = [](const void* S, void* Dst) { std::memmove(Dst, S, sizeof(T)); };
    } else {
      D.Copier = [](const void* S, void* Dst) { *static_cast<T*>(Dst) = *static_cast<const T*>(S); };
    }
    D.Vider = [](void* C) { *static_cast<T*>(C) = T{}; };
    D.Initialiser = [](void* C) { ::new (C) T{}; };
    D.Finaliser = [](void* C) { static_cast<T*>(C)->~T(); };
    return D;
  }
};

// Zero-filled rows of one record type; live rows are finalised by Clear.
class TAllocateurArticlesXi : public TAllocateurParBloc {
public:
  TAllocateurArticlesXi(const TypeDescripteurArticle& ADescripteur, int32_t APremierBloc);
  ~TAllocateurArticlesXi() override;

  TArticleXi_* AllouerArticle();
  void LibererArticle(TArticleXi_* AArticle);
  void Clear() override;

private:
  const TypeDescripteurArticle& FDescripteur;
};

class TAllocateurBackups : public TAllocateurArticlesXi {
public:
  using TAllocateurArticlesXi::TAllocateurArticlesXi;
};

// Record-sized scratch buffers (default records).
class TAllocateurBufferTmp : public TAllocateurParBloc {
public:
  explicit TAllocateurBufferTmp(const TypeDescripteurArticle& ADescripteur);
  void* AllouerBuffer();
  void LibererBuffer(void* ABuffer);

private:
  const TypeDescripteurArticle& FDescripteur;
};

class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*> {
protected:
  void AppliquerOp(TypeGenreRollback AGenre, TypeOpRollback& AOp) override { AppliquerOpElementaire(AGenre, AOp); }
};

}  // namespace qv
